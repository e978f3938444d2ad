#pragma once

#include "engine/content/asset.h"

namespace engine {

class Object;
struct Sprite;

/// Does ahead what the first drawing of a tree would do, inactive parts too: bakes its models, and hands
/// its pictures to the renderer, if there is one. With a preparation queue, the pictures are jobs of their
/// own, a large one in slices.
void prepare_drawing(const Object& root);

/// The same for a picture that the code picks, which no template names. Nothing for an empty one.
void prepare_picture(const Asset<Sprite>& sprite);

}  // namespace engine
