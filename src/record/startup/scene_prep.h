#pragma once

#include <string>

namespace engine {
struct SceneLoad;
}

namespace murko {

/// What a scene can show without its own loading screen: its pop-ups, its heroes and the monsters of the
/// act about to be played. A loader asks for it once it has begun loading the scene.
void prepareScene(const std::string& scene);

/// Called by a loader each frame while `load` is held: works on what `prepareScene` asked for, a slice at
/// a time, and answers whether all is ready and the load may be let through.
bool prepareSlice(const engine::SceneLoad& load);

/// The act that the next run plays, also when it continues a saved one.
int actToPlay();

}  // namespace murko
