#include <SDL.h>
#include <gtest/gtest.h>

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
    EXPECT_NEAR(click.position.x, 51, 0.01);
    EXPECT_NEAR(click.position.y, 1399, 0.01);
}

TEST(FramePacer, MakesUpForALateFrameButNotForAStall) {
    const struct {
        double now, start, delta;
    } frames[] = {
        {5.000, 5.000, 0.020}, {5.005, 5.020, 0.020}, {5.050, 5.050, 0.030},
        {5.055, 5.060, 0.010}, {9.000, 9.000, 0.100}, {9.001, 9.020, 0.020},
    };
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
