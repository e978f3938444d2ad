#pragma once

#include <string>

namespace engine {
class Template;
struct SceneLoad;
}  // namespace engine

namespace murko {

/// What a scene can show without its own loading screen: its pop-ups, its heroes and the monsters of the
/// act about to be played. A loader asks for it once it has begun loading the scene.
void prepareScene(const std::string& scene);

/// Called by a loader each frame while `load` is held: works on what `prepareScene` asked for, a slice at
/// a time, and answers whether all is ready and the load may be let through.
bool prepareSlice(const engine::SceneLoad& load);

/// Builds the template behind the loading screen, with its models, pictures and the glyphs of its texts.
void prepareTemplate(const engine::Template& pre);

/// The act that the next run plays, also when it continues a saved one.
int actToPlay();

}  // namespace murko
