#pragma once

namespace engine {

class Object;

/// Does ahead what the first drawing of a tree would do, inactive parts too: bakes its models, and hands
/// its pictures to the renderer, if there is one. With a preparation queue, the pictures are jobs of their
/// own, a large one in slices.
void prepare_drawing(const Object& root);

}  // namespace engine
