/*
 * Plays cooked sound files through the mixer with no audio device: time passes for it only as
 * add_to fills a buffer, so each test decides how many seconds go by.
 */
#include "platform/sdl/effect_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/build_settings.h"

namespace platform {
namespace {

TEST(EffectMixer, OnlyALoopGoesOnUntilItIsStoppedAndAPauseHoldsIt) {
    EffectMixer mixer;
    const auto sounds_within = [&](size_t seconds) {
        // Two floats a frame, zeroed, so anything above zero came from the mixer.
        std::vector<float> stereo(seconds * 2 * EffectMixer::sample_rate);
        mixer.add_to(stereo);
        return std::ranges::max(stereo) > 0;
    };
    const std::string file = engine::build_settings().cooked_dir + "/sound/explosion.wav";

    mixer.start(1, {.file = file}, 1);
    mixer.set_paused(true);
    EXPECT_FALSE(sounds_within(5));
    mixer.set_paused(false);
    EXPECT_TRUE(sounds_within(5));
    // The effect is shorter than five seconds; had it run on while paused, the check before this
    // would have been silent.
    EXPECT_FALSE(sounds_within(5));

    mixer.start(2, {.file = file, .loop = true}, 1);
    EXPECT_TRUE(sounds_within(5));
    // Stopping the finished effect's id leaves the loop alone.
    mixer.stop(1);
    EXPECT_TRUE(sounds_within(5));
    mixer.stop(2);
    EXPECT_FALSE(sounds_within(5));
}

TEST(EffectMixer, AnEffectReadAheadIsPlayedWithoutAnotherRead) {
    EffectMixer mixer;
    const std::string file = engine::build_settings().cooked_dir + "/sound/click.wav";
    mixer.prepare(file);
    mixer.prepare(file);
    EXPECT_EQ(mixer.files_read(), 1u);
    mixer.start(1, {.file = file}, 1);
    std::vector<float> stereo(2 * EffectMixer::sample_rate);
    mixer.add_to(stereo);
    EXPECT_GT(std::ranges::max(stereo), 0);
    // Counted again after mixing, so a read put off until playback would show.
    EXPECT_EQ(mixer.files_read(), 1u);
}

}  // namespace
}  // namespace platform
