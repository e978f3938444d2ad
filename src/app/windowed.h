#pragma once

#include <functional>

namespace engine {
class Application;
}

namespace app {

struct Options;

/// Runs the game in a window of its own until it quits. `prepare` is called before the first scene is
/// loaded. Throws, with one line for the player, when it cannot start.
void play_in_window(const Options& options, const std::function<void(engine::Application&)>& prepare = {});

}  // namespace app
