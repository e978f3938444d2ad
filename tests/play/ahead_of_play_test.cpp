/*
 * Checks that what a run uses was prepared before play begins, so that neither a sound nor a glyph
 * has to be made ready in the middle of it. Each test takes stock once start_run() returns, then
 * uses sounds or texts and compares.
 */
#include "engine/text/fonts.h"
#include "equipment/equip.h"
#include "playtest/bot/bot.h"
#include "record/strings/localStr.h"
#include "run/game.h"
#include "support/recording_output.h"
#include "support/run_fixture.h"
#include "units/obj.h"

namespace murko {
namespace {

class AheadOfPlay : public test::RunTest {};

TEST_F(AheadOfPlay, EveryEffectOfTheFirstFloorsWasReadBehindTheLoadingScreen) {
    const auto output = std::make_shared<test::RecordingOutput>();
    start_run({.hero = 0},
              {.prepare = [output](engine::Application& app) { app.provide<engine::AudioOutput>(output); }});
    // A copy, so that files prepared later, during play, do not count as ready in time.
    const std::set<std::string> prepared = output->prepared;
    // An immortal hero cannot die before the bot is past the second floor.
    playtest::Bot bot(player(), {.immortal = true});
    bot.play([] { return game::realCurrentFloor() > 2; });

    // Without this the loop below could pass by having nothing to check.
    EXPECT_GT(output->effects_started.size(), 5u);
    for (const std::string& file : output->effects_started) EXPECT_TRUE(prepared.contains(file)) << file;
}

TEST_F(AheadOfPlay, InChineseTheNamesAndAmountsOfARunDrawNoNewGlyph) {
    start_run({.hero = 0}, {.language = engine::Language::chinese_simplified});
    std::vector<std::string> names;
    for (const Object* monster : map::instance()->box_enemy->children()) {
        if (const auto* named = monster->get<info>()) names.push_back(named->localName());
    }
    for (const equip* gear : core::instance()->box_wear_equip()->get_all_below<equip>())
        names.push_back(gear->cName());
    ASSERT_GT(names.size(), 3u);

    auto& fonts = engine::app().system<engine::Fonts>();
    const std::size_t prepared = fonts.glyph_count();
    // Preparing a text adds only the glyphs that are not there yet, so an unchanged count means
    // that the loading screen had them all.
    for (const std::string& name : names) fonts.prepare(name, localStr::localFont());
    for (const std::string& amount :
         {localStr::count(23456), "+" + localStr::count(7), localStr::percent("12.5")})
        fonts.prepare(amount, engine::Font::heading);
    EXPECT_EQ(fonts.glyph_count(), prepared) << names.front();
}

}  // namespace
}  // namespace murko
