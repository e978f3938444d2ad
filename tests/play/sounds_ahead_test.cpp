/*
 * Plays the opening floors with an immortal bot and checks that each effect that sounded was among
 * the files already prepared when start_run returned.
 */
#include "playtest/bot/bot.h"
#include "run/game.h"
#include "support/recording_output.h"
#include "support/run_fixture.h"

namespace murko {
namespace {

class SoundsAheadOfPlay : public test::RunTest {};

TEST_F(SoundsAheadOfPlay, EveryEffectOfTheFirstFloorsWasReadBehindTheLoadingScreen) {
    const auto output = std::make_shared<test::RecordingOutput>();
    start_run({.hero = 0},
              {.prepare = [output](engine::Application& app) { app.provide<engine::AudioOutput>(output); }});
    // A copy taken before play, so that a file prepared later cannot count as ready.
    const std::set<std::string> prepared = output->prepared;
    playtest::Bot bot(player(), {.immortal = true});
    bot.play([] { return game::realCurrentFloor() > 2; });

    EXPECT_GT(output->effects_started.size(), 5u);
    for (const std::string& file : output->effects_started) EXPECT_TRUE(prepared.contains(file)) << file;
}

}  // namespace
}  // namespace murko
