#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "engine/draw/prepare_drawing.h"
#include "record/strings/labels.h"

namespace engine {
class Template;
struct SceneLoad;
}  // namespace engine

namespace murko {

/// What a scene can show without its own loading screen: its pop-ups, its heroes and the monsters of the
/// act about to be played. A loader asks for it once it has begun loading the scene.
void prepareScene(const std::string& scene);

/// A slice of preparing that leaves a loading frame, with the doors' swing and the screen's own widgets, near
/// 3 ms of the game's; behind the doors, which open no sooner than a second, the preparing still ends in
/// time.
constexpr double shortSliceSeconds = 0.0025;
/// The game's share of a frame of a screen that lasts only as long as the preparing, such as the start
/// screen, which its slices fill with what the frame does besides: the more each frame prepares, the sooner
/// the lobby answers. What the frames go on doing after their slice, all but drawing, is taken from the
/// next slices; the figure stays under 4 ms with room for a job's last step past the slice's end, and for
/// gathering the frame for the renderer.
constexpr double longFrameSeconds = 0.0037;

/// Called by a loader each frame while `load` is held: works on what `prepareScene` asked for, a slice at
/// a time, and answers whether all is ready and the load may be let through.
bool prepareSlice(const engine::SceneLoad& load, double seconds = shortSliceSeconds);
/// The same, with a slice that fills the frame up to `frameSeconds` of the game's time from its start.
bool prepareInFrame(const engine::SceneLoad& load, double frameSeconds = longFrameSeconds);

/// Builds the loading doors' scene ahead, for the load that leaves through them to take whole: the scene,
/// then the glyphs of every tip that its first frame may pick, a tip a step, then its models. Their pictures
/// are left to the frame that shows them.
class DoorsAhead {
public:
    /// Works until `until`, or until the scene is built, which ends a call; answers whether all is done or
    /// there is nothing to build.
    bool advance(std::chrono::steady_clock::time_point until);

private:
    bool _built = false;
    bool _done = false;
    std::deque<ShownText> _tips;
    std::optional<engine::DrawingSteps> _drawing;
};

/// Builds the template behind the loading screen, with its models, pictures and the glyphs of its texts.
void prepareTemplate(const engine::Template& pre);

/// The act that the next run plays, also when it continues a saved one.
int actToPlay();

}  // namespace murko
