/*
 * Checks that preparing the lobby ahead of time covers what play later needs, for sounds and for
 * glyphs. Both parts queue the work with prepareToPlay, run the queue to its end, note what has
 * been prepared, then do what play does and expect that nothing was added. The sounds are checked
 * against the real resources and a recording output, the glyphs against a small table and scene
 * made up here.
 */
#include "record/startup/play_prep.h"

#include "engine/base/build_settings.h"
#include "engine/base/strings.h"
#include "engine/scene/preparation.h"
#include "engine/storage/storage.h"
#include "engine/text/fonts.h"
#include "record/sound/sound_manager.h"
#include "record/strings/localStr.h"
#include "support/engine_fixture.h"
#include "support/recording_output.h"

namespace murko {
namespace {

void prepareLobby() {
    prepareToPlay("lobby");
    engine::app().system<engine::Preparation>().finish();
}

class SoundsAhead : public test::EngineTest {
protected:
    SoundsAhead() : EngineTest({.resource_roots = engine::build_settings().resource_roots()}) {
        application->provide<engine::AudioOutput>(output);
    }

    std::shared_ptr<test::RecordingOutput> output = std::make_shared<test::RecordingOutput>();
};

// The expected names come from the hub's template, before a hub exists. Comparing whole sets also
// rules out music: a track's file among the prepared ones would make them differ.
TEST_F(SoundsAhead, TheLobbyReadsEveryEffectOfItsHubAndNoMusicSoPlayingReadsNothingMore) {
    prepareLobby();
    std::set<std::string> hubFiles;
    for (const auto& clip : engine::Template::load("sound/hub_lobby").get<sound_manager>()->ar_sound)
        hubFiles.insert(clip->file.substr(clip->file.rfind('/') + 1));
    EXPECT_EQ(hubFiles.size(), 25u);
    EXPECT_EQ(output->prepared, hubFiles);

    auto& hub = *engine::instantiate(engine::Template::load("sound/hub_lobby")).get<sound_manager>();
    hub.playOneShot("victory");
    frames();
    EXPECT_EQ(output->volumes().count("victory.wav"), 1u);
    // Making the hub and playing one of its effects must add no file to the set.
    EXPECT_EQ(output->prepared, hubFiles);
}

/// A lobby whose table names a monster "Rat" in every language but Chinese.
class TextsAhead : public test::EngineTest {
protected:
    void enterLobby(int language) {
        restart();
        std::string table = "hello,mon_rat";
        for (int number = 0; number < 13; ++number) table += number == 6 ? "\nHi,老鼠王" : "\nHi,Rat";
        engine::resources().add_file("strings/table.csv", table);
        define("scene/lobby", R"(
children:
  strings: {localStr: {}}
  rat: {info: {localizeCode: mon_rat}}
)");
        // The choice is stored before the scene loads, because the scene's localStr takes its
        // language from there.
        engine::prefs().set("lang", language);
        engine::app().load_scene("lobby");
        frames();
    }
};

TEST_F(TextsAhead, AmountsAndNamesInPlayDrawNoNewGlyph) {
    for (const int language : {1, 3, 6, 11}) {
        enterLobby(language);
        prepareLobby();
        auto& fonts = engine::app().system<engine::Fonts>();
        const std::size_t prepared = fonts.glyph_count();
        // Without this, a preparation that made no glyphs at all could go unnoticed until the
        // texts below are drawn.
        EXPECT_GT(prepared, 0u);
        const std::string shown[] = {localStr::count(1234567),
                                     "-" + localStr::count(48),
                                     localStr::percent(localStr::number(12.5f, "0.#")),
                                     "+7",
                                     "3/10",
                                     localStr::getStr("mon_rat")};
        // Each text is prepared in all three fonts, since a glyph made for one font does not show
        // that another has it. In language 6 the monster's name needs Chinese characters, which
        // the lobby's preparation must have found through the rat's localizeCode.
        for (const engine::Font font : {engine::Font::body, engine::Font::heading, localStr::localFont()}) {
            for (const std::string& text : shown) fonts.prepare(text, font);
        }
        EXPECT_EQ(fonts.glyph_count(), prepared) << "in language " << language;
    }
}

}  // namespace
}  // namespace murko
