/*
 * Plays two short clips through audio sources, first with no output at all and then into one that
 * records what it is given. The tests that listen install the recorder before they spawn a source.
 * Most of them let a frame pass before looking, because starts and volumes reach the output as a
 * frame ends.
 */
#include "engine/audio/audio.h"

#include "engine/base/build_settings.h"
#include "support/engine_fixture.h"
#include "support/recording_output.h"

namespace engine {
namespace {

using Volumes = test::RecordingOutput::Volumes;

class AudioTest : public test::EngineTest {
protected:
    AudioTest() : EngineTest({.resource_roots = build_settings().resource_roots()}) {
        resources().add_file("clips.tsv", "short\tsound/click.wav\t0.49\nlong\tbgm/lobby.ogg\t2\n");
        resources().add_file("half.mixer.yaml", "volume: 0.5");
    }

    AudioSource& source(const std::string& fields) {
        return *spawn("AudioSource: " + fields).get<AudioSource>();
    }
    // Hands back a plain reference, which stays valid because the application shares ownership of
    // the output.
    test::RecordingOutput& listen() {
        auto output = std::make_shared<test::RecordingOutput>();
        app().provide<AudioOutput>(output);
        return *output;
    }
};

TEST_F(AudioTest, WithoutAnOutputClipsLastTheirLengthInRealTime) {
    time().scale = 0;
    AudioSource& once = source("{clip: short, play_on_enable: true}");
    AudioSource& looping = source("{clip: short, loop: true, play_on_enable: true}");
    AudioSource& shot = source("{}");
    shot.play_one_shot(once.clip);
    // The first frame only starts the clips, so after 30 frames they have played 29/60 = 0.483 of
    // their 0.49 seconds; one more frame takes them past the end. The stopped time scale must not
    // matter.
    frames(30);
    EXPECT_TRUE(once.is_playing() && shot.is_playing());
    frames();
    EXPECT_FALSE(once.is_playing() || shot.is_playing());
    EXPECT_TRUE(looping.is_playing());
}

TEST_F(AudioTest, VolumeIsSourceTimesGroupTimesListenerAsTheFrameEnds) {
    auto& output = listen();
    AudioSource& music = source("{clip: long, group: half, play_on_enable: true}");
    // Changed after the source was enabled but before the frame ended, so the clip must start with
    // this volume: 0.5 * 0.5 = 0.25.
    music.volume = 0.5f;
    EXPECT_EQ(output.starts, 0);
    frames();
    EXPECT_EQ(output.volumes(), (Volumes{{"lobby.ogg", 0.25f}}));
    app().system<Audio>().listener_volume = 0.5f;
    frames();
    EXPECT_EQ(output.volumes(), (Volumes{{"lobby.ogg", 0.125f}}));
    app().set_paused(true);
    // Pausing reaches the output at once, without another frame.
    EXPECT_TRUE(output.paused);
}

TEST_F(AudioTest, PlayRestartsWhileOneShotsOverlapUnlessTheyCoincide) {
    auto& output = listen();
    AudioSource& speaker = source("{clip: long}");
    for (int round = 0; round < 2; ++round) {
        speaker.play();
        for (int copy = 0; copy < 5; ++copy) speaker.play_one_shot(Asset<AudioClip>::load("short"));
        frames(5);
    }
    // Five one-shots in the same frame count as one, but the two rounds lie five frames apart and
    // overlap. The second play() replaced the first, so the long clip sounds once.
    EXPECT_EQ(output.volumes(), (Volumes{{"click.wav", 1}, {"click.wav", 1}, {"lobby.ogg", 1}}));
    speaker.stop();
    EXPECT_FALSE(speaker.is_playing());
    // stop() silences the one-shots too, and does so without waiting for a frame.
    EXPECT_EQ(output.volumes(), Volumes{});
}

TEST_F(AudioTest, ADestroyedSourceEndsItsClipButItsOneShotsRingOut) {
    auto& output = listen();
    AudioSource& bullet = source("{clip: long, loop: true, volume: 0.5, play_on_enable: true}");
    frames();
    bullet.play_one_shot(Asset<AudioClip>::load("short"));
    bullet.object().destroy();
    // Playing after destroy() must not bring the long clip back. The one-shot goes on at the
    // volume of its former source.
    bullet.play();
    frames(2);
    EXPECT_EQ(output.volumes(), (Volumes{{"click.wav", 0.5f}}));
}

}  // namespace
}  // namespace engine
