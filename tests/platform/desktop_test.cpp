/*
 * Checks the desktop side of the platform layer with plain values, opening no window: where the
 * game's screen lies in a framebuffer, how SDL events become engine events and back, when frames
 * start, and which language a locale means. The event tests rely on the fit as well, since a
 * position has to lose the side bar before it counts as one on the screen.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/screen_fit.h"
#include "platform/sdl/event_translation.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/machine.h"

namespace platform {
namespace {

using engine::Language;

TEST(ScreenFit, BarsKeepTheScreenWithinTheShapesOfPhones) {
    const std::pair<engine::Vec2i, ScreenFit> cases[] = {
        {{540, 960}, {{0, 0}, {540, 960}}},
        {{540, 1200}, {{0, 0}, {540, 1200}}},
        {{1280, 720}, {{437, 0}, {405, 720}}},
        {{300, 900}, {{0, 100}, {300, 700}}},
    };
    for (const auto& [framebuffer, fit] : cases) EXPECT_EQ(fit_screen(framebuffer), fit) << framebuffer;
}

TEST(EventTranslation, AClickAllowsForTheBarsAndADenseDisplay) {
    SDL_Event event{.button = {.type = SDL_MOUSEBUTTONDOWN,
                               .button = SDL_BUTTON_RIGHT,
                               .state = SDL_PRESSED,
                               .x = 300,
                               .y = 100}};
    // The screen is 900x1600 and begins 550 pixels in.
    const auto click = std::get<engine::input_event::MouseClick>(
        translate(event, {.window = {1000, 800}, .framebuffer = {2000, 1600}}).value());
    EXPECT_EQ(click.button, engine::MouseButton::right);
    // The middle of the clicked point counts: 300.5 * 2 - 550 = 51. Engine y runs upwards, so 1600
    // - 100.5 * 2 = 1399.
    EXPECT_NEAR(click.position.x, 51, 0.01);
    EXPECT_NEAR(click.position.y, 1399, 0.01);
}

// Tools play through the window with these, so they must come back from the desktop as they went.
TEST(EventTranslation, ImitatedEventsComeBackAsTheyWent) {
    using namespace engine::input_event;
    using engine::Key;
    using engine::TouchPhase;
    const WindowMetrics dense{.window = {1000, 800}, .framebuffer = {2000, 1600}};
    // Empty when the event has no desktop counterpart, so value() on the result fails the test.
    const auto round_trip = [&](const engine::InputEvent& event) -> std::optional<engine::InputEvent> {
        const auto reported = imitate(event, dense);
        return reported ? translate(*reported, dense) : std::nullopt;
    };
    const engine::Vec2 at{51, 1399};

    // The mouse stands in for the first finger.
    const auto press = std::get<MouseClick>(round_trip(Finger{0, TouchPhase::began, at}).value());
    EXPECT_EQ(press.button, engine::MouseButton::left);
    EXPECT_TRUE(press.down);
    EXPECT_NEAR(engine::distance(press.position, at), 0, 0.01);
    EXPECT_NEAR(engine::distance(
                    std::get<MouseMove>(round_trip(Finger{0, TouchPhase::moved, at}).value()).position, at),
                0, 0.01);
    EXPECT_FALSE(std::get<MouseClick>(round_trip(Finger{0, TouchPhase::cancelled, at}).value()).down);
    // A second finger has no mouse to stand in for it.
    EXPECT_FALSE(imitate(Finger{1, TouchPhase::began, at}, dense));

    for (const KeyStroke stroke :
         {KeyStroke{Key::q, true}, KeyStroke{Key::digit7, false}, KeyStroke{Key::escape, true}}) {
        const auto back = std::get<KeyStroke>(round_trip(stroke).value());
        EXPECT_EQ(back.key, stroke.key);
        EXPECT_EQ(back.down, stroke.down);
    }
    EXPECT_EQ(std::get<Text>(round_trip(Text{"né"}).value()).utf8, "né");
}

// At 50 frames a second a frame is due every 0.020. The one due at 5.040 comes at 5.050 and starts
// at once, yet the next keeps to the old beat at 5.060, so its delta is only 0.010. After the
// stall the delta stops at 0.100 and the beat begins anew from 9.000.
TEST(FramePacer, MakesUpForALateFrameButNotForAStall) {
    const struct {
        double now, start, delta;
    } frames[] = {
        {5.000, 5.000, 0.020}, {5.005, 5.020, 0.020}, {5.050, 5.050, 0.030},
        {5.055, 5.060, 0.010}, {9.000, 9.000, 0.100}, {9.001, 9.020, 0.020},
    };
    // One pacer takes all the rows, as each depends on those before it.
    FramePacer pacer;
    for (const auto& frame : frames) {
        const FramePacer::Step step = pacer.next(frame.now, 50);
        EXPECT_NEAR(step.start, frame.start, 1e-6) << frame.now;
        EXPECT_NEAR(step.delta, frame.delta, 1e-6) << frame.now;
    }
}

TEST(Machine, TheCountryTellsTheChineseScriptsApart) {
    EXPECT_EQ(language_of("zh", "HK"), Language::chinese_traditional);
    EXPECT_EQ(language_of("zh", "CN"), Language::chinese_simplified);
    EXPECT_EQ(language_of("pt", "BR"), Language::portuguese);
    EXPECT_EQ(language_of("fi", ""), Language::other);
}

}  // namespace
}  // namespace platform
