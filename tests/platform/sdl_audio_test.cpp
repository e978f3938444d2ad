/*
 * Plays sound files through open_sdl_audio() and examines the samples that come out, which
 * test::DiskAudio collects in place of a loudspeaker. A test starts voices on an output and hands
 * it to record(), which lets a number of seconds play and returns the samples since the beginning.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/build_settings.h"
#include "support/disk_audio.h"

namespace platform {
namespace {

using test::peak;

constexpr size_t samples_per_second = test::DiskAudio::samples_per_second;

class SdlAudioTest : public testing::Test {
protected:
    static std::string cooked(const std::string& file) {
        return engine::build_settings().cooked_dir + '/' + file;
    }

    /// All that the output played until `seconds` from now.
    std::vector<float> record(std::shared_ptr<engine::AudioOutput> output, size_t seconds) {
        _disk.let_play(seconds * samples_per_second);
        // Gives up the output before the samples are read. The tests move theirs in, so this is
        // the last reference and destroys it.
        output.reset();
        return _disk.samples_since(0);
    }

private:
    test::DiskAudio _disk;
};

TEST_F(SdlAudioTest, WithoutADeviceThereIsNoOutputAndNoComplaint) {
    SDL_setenv("AUDIODEV", "absent", 1);
    testing::internal::CaptureStderr();
    for (const char* driver : {"absent", "alsa"}) {
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        EXPECT_EQ(open_sdl_audio(), nullptr) << driver;
    }
    // Shows that the capture works: this text must arrive, and nothing the failed openings wrote
    // may stand before it.
    std::fputs("heard again", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "heard again");
    // The variable would otherwise outlast this test and reach later ones in the same process.
    unsetenv("AUDIODEV");
}

TEST_F(SdlAudioTest, EffectsAndMusicAreHeardUnlessMuted) {
    for (const std::string file : {"sound/explosion.wav", "bgm/lobby.ogg"}) {
        for (const float volume : {1.0f, 0.0f}) {
            auto output = open_sdl_audio();
            ASSERT_TRUE(output);
            output->start(1, {cooked(file), file.ends_with(".ogg")}, volume);
            const float heard = peak(record(std::move(output), 1));
            // Muted means samples of exactly 0, while an audible file only has to pass 0.05.
            EXPECT_TRUE(volume > 0 ? heard > 0.05f : heard == 0) << file << " at " << volume << ": " << heard;
        }
    }
}

TEST_F(SdlAudioTest, MoreSoundsThanChannelsDoNotClip) {
    auto output = open_sdl_audio();
    ASSERT_TRUE(output);
    for (engine::AudioOutput::VoiceId voice = 1; voice <= 50; ++voice) {
        output->start(voice, {cooked("sound/explosion.wav")}, 1);
    }
    const float heard = peak(record(std::move(output), 1));
    // Fifty voices together must stay loud yet below 1, the full scale at which samples would be
    // cut off.
    EXPECT_GT(heard, 0.9f);
    EXPECT_LT(heard, 1.0f);
}

TEST_F(SdlAudioTest, MusicComesRoundAgainOnTheBeat) {
    auto output = open_sdl_audio();
    ASSERT_TRUE(output);
    output->start(1, {cooked("bgm/lobby.ogg"), true, true}, 1);
    // The music returns after 64 * 60 / 72 = 53.3 seconds, and the stretch sought below is one
    // second long, so 55 seconds leave about 0.7 for silence at the start.
    const std::vector<float> samples = record(std::move(output), 55);

    const auto first = std::find_if(samples.begin(), samples.end(), [](float sample) { return sample != 0; });
    const auto opening_end = first + samples_per_second;
    // Looks for the first audible second again, sample for sample, starting after its end so that
    // it cannot find itself.
    const auto again = std::search(opening_end, samples.end(), first, opening_end);
    // 64 beats at 72 a minute.
    EXPECT_EQ(again - first, 4'704'000);
}

}  // namespace
}  // namespace platform
