/*
 * Runs the real main loop in a real window on a virtual display, with a small scene of a button, a
 * lamp and a text field. A watcher inside the loop calls the test's condition at each draw and
 * asks the application to quit once it holds. Input comes from outside the loop: from xdotool,
 * from SDL events pushed by a thread, or from the local advertisement sheet.
 */
#include "platform/sdl/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <thread>

#include "app/assembly.h"
#include "engine/content/resources.h"
#include "engine/content/type.h"
#include "engine/scene/component.h"
#include "engine/services/advertisements.h"
#include "engine/storage/memory_folder.h"
#include "engine/widgets/text_input.h"
#include "platform/headless/offscreen_context.h"
#include "platform/local_services/sheets.h"
#include "platform/sdl/main_loop.h"
#include "platform/sdl/real_clock.h"
#include "programs/process.h"

namespace test {
namespace {

constexpr const char* scene = R"(
children:
  ui:
    extends: ui/kit/screen
    children:
      bt:
        position: [-240, 480]
        Widget: {size: 100}
        Button: {on_click: {on: ../lamp, call: set_active, with: true}}
      lamp: {active: false, Widget: {}, Image: {}}
      field: {extends: ui/kit/text_field, position: [0, -480]}
)";

/// Counts the frames in which the game itself went on.
struct Ticker : engine::Component {
    void on_frame() override { ++frames; }
    int frames = 0;
};
ENGINE_COMPONENT(Ticker);

/// Looks on from inside the main loop.
struct Watcher : engine::System {
    // Draws go on while an advertisement pauses the game, so conditions are still checked then.
    void on_draw() override { each_frame(); }
    void on_pause(bool) override { ++pauses; }

    std::function<void()> each_frame;
    // Atomic because the minimising test reads it from a second thread while the main loop counts.
    std::atomic<int> pauses = 0;  ///< and resumptions
};

class RealWindow : public testing::Test {
protected:
    /// Runs the main loop until `done`, for half a minute at most, frames or none.
    bool run_until(const std::function<bool()>& done) {
        // The condition runs once more after the loop to give the result, so it must still hold
        // then and bear being repeated.
        application->resources().add_file("scene/lamp.yaml", scene);
        application->load_scene("lamp");
        watcher.each_frame = [&] {
            if (done()) application->request_quit();
        };
        // A thread of its own, since a condition checked in a draw cannot end a loop that draws
        // nothing. It waits 3000 times 10 ms, then pushes a quit event; leaving the function stops
        // the wait early.
        const std::jthread alarm([](std::stop_token stop) {
            for (int waited = 0; waited < 3000 && !stop.stop_requested(); ++waited) SDL_Delay(10);
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        platform::run_in_window(*application, window, *clock);
        return done();
    }

    // Unloading the graphics driver makes its globals look leaked; drawing off screen keeps it loaded.
    platform::Picture blank = platform::OffscreenContext({1, 1}).read();
    // The members from here on are destroyed in reverse order, so the application goes before the
    // window and the window before its server.
    VirtualDisplay display;
    // The screen is 360x640, a half of the layout, between bars 220 wide.
    platform::Window window{"Lamp", {800, 640}};
    std::shared_ptr<platform::RealClock> clock = std::make_shared<platform::RealClock>();
    std::unique_ptr<engine::Application> application =
        app::assemble({.config = {.clock = clock}, .data = std::make_shared<engine::MemoryFolder>()});
    Watcher& watcher = application->system<Watcher>();
};

TEST_F(RealWindow, TheMouseClicksAButtonAndTheKeyboardFillsAField) {
    const ScratchFolder scratch;
    // The layout is halved around the window's middle at (400, 320). The button at (-240, 480) is
    // thus clicked at 400 - 120 = 280 and 320 - 240 = 80, the field at 400 and 320 + 240 = 560.
    // The shell gets the path of the ready file as $0 and holds the keys back until it exists.
    const Process hand({"sh", "-c",
                        "xdotool search --sync --onlyvisible --name Lamp windowfocus --sync"
                        " mousemove --window %1 280 80 click 1 mousemove --window %1 400 560 click 1 &&"
                        " until [ -e \"$0\" ]; do sleep 0.05; done && xdotool key m a x BackSpace p",
                        scratch / "ready"});
    EXPECT_TRUE(run_until([&] {
        const auto& field = *engine::find_component<engine::TextInput>();
        // Typing may begin now: keys sent before the field has the focus would be lost to it. Then
        // "max" loses its x and gains a p.
        if (field.focused()) std::ofstream(scratch / "ready") << "go";
        return field.text() == "map";
    }));
    // The lamp starts inactive, and the button's click is what switches it on.
    EXPECT_TRUE(engine::find_named("lamp"));
}

TEST_F(RealWindow, AnAdvertisementCountsDownPaysAndGivesTheGameBack) {
    auto& ads = engine::service<engine::Advertisements>();
    int rewards = 0;
    ads.reward_earned.add(*application, [&] { ++rewards; });
    ads.load(engine::AdKind::rewarded, "unit");
    Ticker* ticker = nullptr;
    int game_frames_before = 0;
    // The steps spread over frames: add the ticker, show the advertisement once it is loaded, try
    // to accept it while the game is paused.
    EXPECT_TRUE(run_until([&] {
        if (!ticker) {
            ticker = &engine::find_named("bt")->add<Ticker>();
        } else if (ads.is_loaded(engine::AdKind::rewarded)) {
            ads.show(engine::AdKind::rewarded);
        } else if (application->paused()) {
            // Overwritten at each paused draw, so the comparison below counts from the last of
            // them and asks for three game frames more.
            game_frames_before = ticker->frames;
            platform::sheets().accept();  // refused until the countdown is over
        }
        return rewards == 1 && ticker->frames > game_frames_before + 2;
    }));
    EXPECT_FALSE(application->paused());
}

TEST_F(RealWindow, NoFrameRunsWhileItIsMinimised) {
    const auto announce = [](SDL_WindowEventID what) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
        SDL_PushEvent(&event);
    };
    // Lives outside the condition, as it has to work on while no frame runs.
    std::jthread desktop;
    EXPECT_TRUE(run_until([&] {
        if (engine::time().frame == 5) {
            announce(SDL_WINDOWEVENT_MINIMIZED);
            desktop = std::jthread([&](std::stop_token stop) {
                while (watcher.pauses == 0 && !stop.stop_requested()) SDL_Delay(1);
                // Begins after the pause has arrived. At 60 frames a second, 200 ms would hold 12
                // frames.
                SDL_Delay(200);
                announce(SDL_WINDOWEVENT_RESTORED);
            });
        }
        return watcher.pauses == 2;
    }));
    // The minimising was announced in frame 5, and the very next frame already saw both the pause
    // and the resumption.
    EXPECT_EQ(engine::time().frame, 6);
}

}  // namespace
}  // namespace test
