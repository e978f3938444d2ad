/*
 * Checks how the game picks its language, fills labels from the string table and lists the texts
 * of a scene before it is shown. Most tests define a small lobby and a table of thirteen
 * languages, store or report a language, load the scene and read the labels back. The language is
 * settled when localStr comes up with the scene, so preferences and device settings have to be in
 * place before the load. The later tests compare listings made in one go, in slices and ahead of
 * the first frame.
 */
#include <future>
#include <optional>

#include "engine/base/strings.h"
#include "engine/content/resources.h"
#include "engine/scene/preparation.h"
#include "engine/storage/storage.h"
#include "engine/text/fonts.h"
#include "engine/text/world_text.h"
#include "engine/widgets/label.h"
#include "record/strings/labels.h"
#include "record/strings/localStr.h"
#include "support/engine_fixture.h"

namespace murko {
namespace {

using engine::Font;
using engine::Language;

class LocalStr : public test::EngineTest {
protected:
    void enter_lobby() {
        define_lobby();
        engine::app().load_scene("lobby");
        frames();
    }

    /// Language n greets with "Hi/nn".
    engine::Template define_lobby() {
        std::string table = "hello";
        // The "\n" ends a table row, while "/n" is ordinary text that the game turns into a line
        // break: row 4 holds "Hi/n4" and is shown as "Hi", a break, then "4".
        for (int number = 0; number < 13; ++number) table += engine::format("\nHi/n{0}", number);
        engine::resources().add_file("strings/table.csv", table);
        return define("scene/lobby", R"(
children:
  strings: {localStr: {}}
  title: {Label: {font: heading}, local_ui_tx: {code: hello}, local_ui_font: {}}
  sign: {WorldText: {}, local_ui_tm: {code: hello}}
  language: {Label: {}, local_lang_bt: {tx: .}}
)");
    }

    static engine::Label& label(const char* name) { return *engine::find_named(name)->get<engine::Label>(); }
};

TEST_F(LocalStr, AFirstStartStoresTheDevicesLanguage) {
    const std::pair<Language, int> cases[] = {
        {Language::korean, 0},      {Language::german, 4},  {Language::chinese_traditional, 7},
        {Language::vietnamese, 12}, {Language::chinese, 1}, {Language::italian, 1},
        {Language::other, 1}};
    for (const auto& [language, number] : cases) {
        restart({.device = {.language = language}});
        enter_lobby();
        EXPECT_EQ(localStr::languageNum(), number);
        // The default of -1 is no language, so a match shows that the number was really stored.
        EXPECT_EQ(engine::prefs().get("lang", -1), number);
    }
}

TEST_F(LocalStr, AStoredChoiceHoldsUnlessItNamesNoLanguage) {
    // Languages run from 0 to 12. With 13, -1 or a word stored, the game falls back to language 1,
    // not to the device's German, which would be 4.
    const std::pair<engine::Value, int> cases[] = {{8, 8}, {0, 0}, {13, 1}, {-1, 1}, {"many", 1}};
    for (const auto& [stored, number] : cases) {
        restart({.device = {.language = Language::german}});
        engine::prefs().put("lang", stored);
        enter_lobby();
        EXPECT_EQ(localStr::getStr("hello"), engine::format("Hi\n{0}", number));
    }
}

TEST_F(LocalStr, AnUnknownKeyOrAMissingTableGivesNone) {
    spawn("localStr: {filePath: nowhere}");
    EXPECT_EQ(take_failures().size(), 1u);
    EXPECT_EQ(localStr::getStr("hello"), "#none");

    restart();
    enter_lobby();
    EXPECT_EQ(localStr::getStr("goodbye"), "#none");
}

TEST_F(LocalStr, OnlyAChangeWithRestartRefillsTheLabels) {
    enter_lobby();
    const engine::Ref<localStr> first = localStr::instance();
    localStr::setLang(4, false);
    engine::app().load_scene("lobby");
    frames();
    // The localStr made by the first load outlives the second one, and the labels of the reloaded
    // scene still get language 1.
    EXPECT_TRUE(first && localStr::instance() == first);
    EXPECT_EQ(label("title").text(), "Hi\n1");
    EXPECT_EQ(label("title").font(), Font::heading);
    EXPECT_EQ(label("title").line_spacing(), 1);

    localStr::setLang(11, true);
    frames();
    // The restart destroyed the old localStr, which empties this reference; the one now in place
    // was made with language 11.
    EXPECT_FALSE(first);
    EXPECT_EQ(engine::app().system<engine::Fonts>().language(), "th");
    EXPECT_EQ(label("title").text(), "Hi\n11");
    EXPECT_EQ(label("title").font(), Font::global);
    EXPECT_EQ(label("title").line_spacing(), 0.64f);
    EXPECT_EQ(label("language").text(), "ไทย");
    const auto& sign = *engine::find_component<engine::WorldText>();
    EXPECT_EQ(sign.text, "Hi\n11");
    EXPECT_EQ(sign.line_spacing, 0.64f);
}

TEST_F(LocalStr, TheTextsToPrepareAreThoseTheLabelsWillShowInTheLanguageOfTheMoment) {
    enter_lobby();
    const engine::Template sheet = define("ui/sheet", R"(
children:
  title: {Label: {font: heading}, local_ui_tx: {code: hello}}
  again: {Label: {font: heading}, local_ui_tx: {code: hello}}
  hidden: {active: false, Label: {text: "7", rich: false}}
  blank: {Label: {}}
  sign: {WorldText: {}, local_ui_tm: {code: hello}}
)");
    const auto texts = [&] { return textsToShow(sheet.prototype()); };
    // title and again share text and font, so they give one entry. The inactive label is listed as
    // well, the blank one is not, and the sign stays separate from the title because its font
    // differs.
    EXPECT_EQ(texts(), (std::vector<ShownText>{
                           {"7", Font::body, false}, {"Hi\n1", Font::body}, {"Hi\n1", Font::heading}}));

    localStr::setLang(11, true);
    frames();
    // Language 11 puts body and heading alike into the global font, so title and sign now fall
    // together and three entries become two.
    EXPECT_EQ(texts(), (std::vector<ShownText>{{"7", Font::global, false}, {"Hi\n11", Font::global}}));
}

TEST_F(LocalStr, ATreesTextsListedASliceAtATimeAreTheWholeListingAndOnAFixedClockInOneSlice) {
    enter_lobby();
    define("ui/row", R"(
children:
  name: {Label: {font: heading}, local_ui_tx: {code: hello}}
  count: {Label: {text: "3", rich: false}}
)");
    const engine::Template sheet = define("ui/sheet", R"(
children:
  first: {extends: ui/row}
  hidden: {active: false, children: {row: {extends: ui/row}, note: {Label: {text: later}}}}
  sign: {WorldText: {font: heading}, local_ui_tm: {code: hello}}
  blank: {Label: {}}
)");
    const std::vector<ShownText> whole = textsToShow(sheet.prototype());
    EXPECT_EQ(whole, (std::vector<ShownText>{
                         {"3", Font::body, false}, {"Hi\n1", Font::heading}, {"later", Font::body}}));
    auto& preparation = engine::app().system<engine::Preparation>();
    // Work left in the queue would be counted among the slices below.
    ASSERT_TRUE(preparation.done());
    // Slices already over look at one object each: the sheet has eleven.
    for (const auto& [spread, slices] : {std::pair{true, 11}, std::pair{false, 1}}) {
        // The eleven objects are the sheet, first with its 2 children, hidden with its row, that
        // row's 2 children and the note, then sign and blank: 1 + 3 + 5 + 2. Without spreading,
        // one slice takes them all, even with no time given.
        application->set_spreads_work(spread);
        std::optional<std::vector<ShownText>> walked;
        listTextsToShow(preparation, sheet.prototype(),
                        [&](std::vector<ShownText> texts) { walked = texts; });
        int ran = 0;
        for (; !preparation.done(); ++ran) preparation.run_for(0);
        EXPECT_EQ(ran, slices);
        EXPECT_EQ(walked, whole);
    }
    // So does a screen's own gathering.
    TextGathering gathering(sheet.prototype());
    // Starts at 1 because the loop counts the calls that return false, and the last call, which
    // returns true, is an advance too.
    int advances = 1;
    while (!gathering.advance({})) ++advances;
    EXPECT_EQ(advances, 11);
    EXPECT_EQ(gathering.take(), whole);
}

TEST_F(LocalStr, TheLobbysTextsAreKnownBeforeItsFirstFrameInTheStoredLanguage) {
    engine::prefs().set("lang", 4);
    // No scene has been loaded yet, so the language comes straight from the stored preference.
    // Title and sign share one entry.
    EXPECT_EQ(textsToShow(define_lobby().prototype()), (std::vector<ShownText>{{"Hi\n4", Font::global}}));

    engine::app().load_scene("lobby");
    frames();
    EXPECT_EQ(label("title").text(), "Hi\n4");
    EXPECT_EQ(label("title").font(), Font::global);
    EXPECT_EQ(label("title").line_spacing(), 0.64f);
    EXPECT_EQ(engine::app().system<engine::Fonts>().language(), "de");
}

TEST_F(LocalStr, ATableReadAheadOnTheWorkerGivesTheSameTextsWhoeverComesToItFirst) {
    for (const bool workerFirst : {true, false}) {
        restart();
        engine::prefs().set("lang", 4);
        define_lobby();
        engine::Worker& worker = engine::resources().worker();
        std::promise<void> release;
        // Keeps the worker busy until release is set, so the scene asks for the table before the
        // worker can read it. The future is shared because a lambda that holds a plain std::future
        // cannot be copied.
        if (!workerFirst) worker.post([held = release.get_future().share()] { held.wait(); });
        localStr::readSoon(localStr::tablePath);
        if (workerFirst) worker.wait_idle();
        engine::app().load_scene("lobby");
        frames();
        release.set_value();
        EXPECT_EQ(label("title").text(), "Hi\n4") << workerFirst;
        EXPECT_EQ(localStr::getStr("hello"), "Hi\n4") << workerFirst;
    }
    // A missing table is still reported, by the main thread.
    restart();
    // After the restart no table has been defined. The worker's failed read and the later spawn
    // must together give one failure, not two.
    localStr::readSoon(localStr::tablePath);
    engine::resources().worker().wait_idle();
    spawn("localStr: {}");
    EXPECT_EQ(take_failures().size(), 1u);
    EXPECT_EQ(localStr::getStr("hello"), "#none");
}

}  // namespace
}  // namespace murko
