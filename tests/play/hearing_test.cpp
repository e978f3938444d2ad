/*
 * Plays a floor with its sound going through the SDL mixer into test::DiskAudio, and judges by the
 * peak of the samples whether music and effects are heard. Game time and audio time are moved by
 * separate calls, so the helpers advance both by the same amount.
 */
#include "engine/scene/application.h"
#include "platform/sdl/sdl_audio.h"
#include "support/disk_audio.h"
#include "support/floor_touches.h"
#include "support/run_fixture.h"

namespace murko {
namespace {

/// A floor played through the real mixer.
class Hearing : public test::RunTest {
protected:
    /// The loudest sample of the next second of play.
    float listen() {
        const size_t start = _disk.position();
        // In tenths, so that a sound which the game starts midway is mixed soon after and not a
        // whole second late.
        for (int tenth = 0; tenth < 10; ++tenth) {
            player().wait_seconds(0.1f);
            _disk.let_play(test::DiskAudio::samples_per_second / 10);
        }
        return test::peak(_disk.samples_since(start));
    }

    // Gives sounds already started three seconds to end, so that they do not disturb the next
    // measurement.
    void let_echoes_die() {
        player().wait_seconds(3);
        _disk.let_play(3 * test::DiskAudio::samples_per_second);
    }

    void flip(const std::string& option) {
        for (const std::string& path : {std::string("bt_option"), option, std::string("bt_resume")}) {
            player().tap(path);
            player().wait_seconds(0.3f);
        }
        let_echoes_die();
    }

    float listen_to_a_shot() {
        // Taken before the launch, so the peak covers the shot from its very start, ahead of the
        // second that listen() plays.
        const size_t start = _disk.position();
        const Vec2 from = hero::instance()->position().xy();
        test::launch_at(player(), from + Vec2{1, 0.2f});
        listen();
        // The hero has to have moved, or silence could simply mean that there was no shot.
        EXPECT_NE(hero::instance()->position().xy(), from);
        return test::peak(_disk.samples_since(start));
    }

private:
    test::DiskAudio _disk;
};

TEST_F(Hearing, AFloorHasMusicAndEffectsUntilTheSwitchesAreOff) {
    start_run({}, {.prepare = [](engine::Application& app) {
                  app.provide<engine::AudioOutput>(platform::open_sdl_audio());
              }});
    build_bare_floor(open_floor());
    let_echoes_die();
    EXPECT_GT(listen(), 0.02f) << "the music";

    flip("bt_bgm");
    EXPECT_EQ(listen(), 0) << "at rest without music";
    EXPECT_GT(listen_to_a_shot(), 0.02f) << "the effects";

    let_echoes_die();
    // Tapping bt_bgm again undoes the first tap, so the silence expected after bt_sound has to
    // cover music as well as effects.
    flip("bt_bgm");
    flip("bt_sound");
    EXPECT_EQ(listen_to_a_shot(), 0) << "without sound";
}

}  // namespace
}  // namespace murko
