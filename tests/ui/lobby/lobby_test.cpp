/*
 * Plays the lobby as a simulated player would: a test puts progress, gems or flags into the record
 * or taps widgets by path, steps some frames, and reads back texts, visibility and the record. The
 * record is the shared state, and what a test has changed has to survive a restart or a crash
 * where that is checked. Frame counts matter where glyph drawing, the loading notice or the
 * prepared next scene is tested, so an added step there can turn a check into a different one.
 * Runs are entered and left through helpers of the fixture.
 */
#include "ui/lobby/lobby.h"

#include <algorithm>

#include "engine/content/template.h"
#include "engine/draw/geometry.h"
#include "engine/draw/mesh.h"
#include "engine/storage/settings.h"
#include "engine/storage/storage.h"
#include "engine/text/fonts.h"
#include "engine/widgets/label.h"
#include "record/startup/sceneLoad.h"
#include "record/strings/labels.h"
#include "support/lobby_fixture.h"
#include "support/run_start.h"
#include "ui/lobby/hero_choice.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

class Lobby : public test::LobbyTest {
protected:
    // Writes the account's furthest progress straight into the record. The three values belong
    // together: which acts and difficulties are open depends on the world, the difficulty within
    // it and the act within that.
    static void reach(int world, int difficult, int act) {
        record().set_accountLastWorld(world);
        record().set_accountLastDifficult(difficult);
        record().set_accountLastAct(act);
    }
    /// "xx-" when the first two of three can be tapped.
    std::string usable(const std::string& prefix, int first) {
        // The first number is passed in because acts count from 1 and difficulties from 0:
        // usable("acts/act", 1) asks about act1 to act3, usable("box/difficult", 0) about
        // difficult0 to difficult2.
        std::string marks;
        for (int n = first; n < first + 3; ++n)
            marks += player().can_tap(prefix + std::to_string(n)) ? 'x' : '-';
        return marks;
    }
    void browseWorld(int world) { tap({"selectAct/bt_world", "box/world" + std::to_string(world)}); }
    // Leaves a run with 70 coins unfinished, so that the restart ends in the lobby with a run
    // still to be decided on. The 70 is the amount the caller later finds again, either in the
    // continued run or on top of the account's gold.
    void leaveARun() {
        test::enter_run(player());
        game::instance()->set_coin(70);
        player().restart();
        player().step(3);
    }
};

TEST_F(Lobby, ANewPlayerPicksAHeroAndIsOffAtOnce) {
    start({.scene = "lobby"}).step(3);
    EXPECT_EQ(player().text("mage/tx_name"), "Odile");
    tap("list/content/mage");
    test::wait_for_floor(player());
    EXPECT_EQ(hero::instance()->stat_class, "mage");
}

TEST_F(Lobby, TheHeroChoicesTextsListedFromItsTemplateAreThoseItsCardsShow) {
    // Their glyphs are drawn behind the start screen from this list, for the lobby's first frame: it is
    // made there, before the lobby's record and its string table exist.
    start({.scene = "splash"});
    // Shows that the list below is made from the template alone. Were the lobby's record already
    // there, a text that depends on it would go unnoticed.
    ASSERT_FALSE(core::instance());
    std::vector<std::string> listed;
    for (const ShownText& text : heroChoiceTexts(Template::load("scene/lobby").prototype()))
        listed.push_back(text.text);
    // Four cards with a name and a description each make eight texts.
    ASSERT_EQ(listed.size(), 8u);

    player().wait_until([] { return bool(core::instance()); }, "the lobby");
    player().step(3);
    std::vector<std::string> shown;
    for (const char* card : {"knight", "rogue", "mage", "ranger"}) {
        for (const char* label : {"tx_name", "tx_desc"})
            shown.push_back(player().text(std::string("list/content/") + card + "/" + label));
    }
    // The vectors are compared in order, so the list has to go card by card as in the loop above,
    // with each name before its description.
    EXPECT_EQ(listed, shown);
}

TEST_F(Lobby, TheChosenHeroStandsOnTheGearAndRunePagesAndIsNotSaved) {
    tap({"home/actions/bt_heroes", "list/content/knight"});
    EXPECT_FALSE(player().visible("changeHero/bt_close"));
    // The reference is taken once and used for each tab, so the same hero has to be switched on
    // and off rather than made anew.
    const Ref<hero> shown = lobby::instance()->hero_lobbyHero;
    EXPECT_EQ(shown->stat_class, "knight");
    // The pages with and without the hero alternate, so each tap has to change its visibility and
    // a tab that does nothing is noticed.
    const std::pair<const char*, bool> pages[] = {
        {"bt_equipment", true}, {"bt_shop", false}, {"bt_rune", true}, {"bt_home", false}};
    for (const auto& [tab, visible] : pages) {
        tap(std::string("menu/") + tab);
        EXPECT_EQ(shown->object().active(), visible) << tab;
    }

    tap("menu/bt_equipment");
    // No input is given here: the time spent on the page is what brings hero_angleN to 1.
    player().wait_seconds(17);
    EXPECT_EQ(lobby::instance()->hero_angleN, 1);
    player().restart();
    player().step(3);
    // The knight is back after the restart although the saved bytes have no "hero/knight" in them.
    // The choice is kept, the hero object that shows it is not.
    EXPECT_EQ(lobby::instance()->hero_lobbyHero->stat_class, "knight");
    EXPECT_EQ(core::byte_data().find("hero/knight"), std::string::npos);
}

TEST_F(Lobby, ActsAndDifficultiesAreOpenUpToTheProgressMade) {
    // Each row gives the progress made, the world then browsed, the difficulty selected on arrival
    // and the marks for acts and difficulties. In the second, progress to act 2 of difficulty 1 in
    // world 1 opens acts 1 and 2 and difficulties 0 and 1; in the third, world 2 lies beyond that
    // progress and nothing can be tapped. The fourth and last both browse a world already passed,
    // with everything open, yet preselect 2 and 0, so the preselection is not simply the highest
    // open difficulty.
    const struct {
        int world, difficult, act, browsed, preselected;
        const char *acts, *difficulties;
    } cases[] = {
        {1, 0, 1, 1, 0, "x--", "x--"}, {1, 1, 2, 1, 1, "xx-", "xx-"}, {1, 1, 2, 2, 1, "---", "---"},
        {2, 0, 1, 1, 2, "xxx", "xxx"}, {2, 0, 1, 2, 0, "x--", "x--"}, {3, 0, 1, 2, 0, "xxx", "xxx"},
    };
    tap("bt_act");
    for (const auto& c : cases) {
        // The distance from the start of the array is the row's number, shown when a check fails.
        // It needs c to be a reference: a copy would not lie in the array.
        SCOPED_TRACE(&c - cases);
        reach(c.world, c.difficult, c.act);
        browseWorld(c.browsed);
        EXPECT_EQ(record().selectedDifficultCode(), c.preselected);
        EXPECT_EQ(usable("acts/act", 1), c.acts);
        tap("selectAct/bt_difficult");
        EXPECT_EQ(usable("box/difficult", 0), c.difficulties);
        // Closes the difficulty box again, so that the next row can tap the world button on the
        // page behind it.
        player().back();
    }
}

TEST_F(Lobby, OnlyAChosenStageIsPlayedNotOneThatWasLookedAt) {
    // Acts 1 and 2 are open at difficulty 1, act 3 is not. The tests below rest on that boundary.
    reach(1, 1, 2);
    tap({"bt_act", "selectAct/bt_difficult", "box/difficult1", "acts/act3"});
    // The locked act is tried by a tap and by a direct call, so the refusal has to lie in
    // selectAct too and not just in the button.
    lobby::instance()->selectAct(3);
    tap("acts/act2");
    // With 15 floors an act and three acts a difficulty, four acts come before act 2 of difficulty
    // 1: 4 * 15 = 60, so it begins at floor 61.
    EXPECT_EQ(player().text("bt_act/tx_title"), "Bramblehold\n<size=35><sprite name=floor> 61 ~ 75</size>");

    tap("bt_act");
    // World 2 is only browsed and left by the back button. The run started next must still begin
    // at floor 61 of the stage chosen before.
    browseWorld(2);
    tap({"selectAct/bt_back", "bt_start", "bt_go"});
    test::wait_for_floor(player());
    EXPECT_EQ(game::realCurrentFloor(), 61);
}

TEST_F(Lobby, AStartCardCostsGems) {
    // One gem short of the price of 20: the notice appears and no gem is taken. With exactly 20
    // the card is bought and 0 are left, so the comparison has to let the exact price through.
    record().set_dia(19);
    tap({"bt_start", "bt_dia"});
    dismiss_notice("m_needDia");
    EXPECT_EQ(record().dia(), 19);
    record().set_dia(20);
    player().tap("bt_dia");
    EXPECT_EQ(record().dia(), 0);
    EXPECT_TRUE(record().startCard);
}

TEST_F(Lobby, AnAdvertisementEarnsAStartCard) {
    tap({"bt_start", "bt_ads"});
    // Opening the advertisement earns nothing yet. The card comes with the reward, which can be
    // accepted only after a while, hence the wait.
    EXPECT_FALSE(record().startCard);
    player().wait_until([&] { return player().can_tap("advertisement/buttons/accept"); }, "the reward");
    player().tap("advertisement/buttons/accept");
    wait_for_scene("sceneLoad");
    // Accepting also starts the run, so the flag is read in the loading scene, where it must still
    // be set.
    EXPECT_TRUE(record().startCard);
}

TEST_F(Lobby, AnUnfinishedRunIsContinuedOrSettledButNeverByBack) {
    leaveARun();
    // Read while the run is still undecided, so that the 70 coins found on top at the end can only
    // have come from settling it.
    const int gold = record().coin();
    player().back();
    player().step(2);
    // Back leaves the question standing. Taking it for a no would settle the run and end it by
    // accident.
    EXPECT_EQ(message(), localStr::getStr("m_wantPlayLoad"));
    answer(1);
    test::wait_for_floor(player());
    EXPECT_EQ(game::instance()->coin(), 70);

    // The continued run is left once more, which brings the same question back for the other
    // answer.
    player().restart();
    player().step(3);
    answer(0);
    // The crash follows the settling at once: the gold must already be saved, and the question
    // must not return, or the 70 coins could be collected twice.
    crash();
    EXPECT_EQ(message(), "");
    EXPECT_EQ(record().coin(), gold + 70);
}

TEST_F(Lobby, AgreeingToRateOpensTheStorePageAndEndsTheAsking) {
    record().set_flag_openRatePop(true);
    // The lobby is loaded anew with the flag set, and the question is there after its first
    // frames.
    engine::app().load_scene("lobby");
    player().step(3);
    EXPECT_EQ(message(), localStr::getStr("pleaseRate"));
    answer(1);
    EXPECT_EQ(player().opened_urls().size(), 1u);
    // Once the player has agreed, setting the flag again has no effect, so later requests to ask
    // cannot reopen the question.
    record().set_flag_openRatePop(true);
    EXPECT_FALSE(record().flag_openRatePop());
}

TEST_F(Lobby, RunesRaiseThePowerOnShowAndAResetTakesItBack) {
    const std::string power = "rune/stage/power";
    tap("menu/bt_rune");
    const std::string before = player().text(power);
    EXPECT_TRUE(player().visible("bt_rune/noti"));
    tap("might/bt_up");
    const std::string raised = player().text(power);
    EXPECT_NE(raised, before);
    // One raise is enough to put out the notice on the rune tab, which was lit while there was
    // something to spend.
    EXPECT_FALSE(player().visible("bt_rune/noti"));

    // Both the raise and the reset are followed by a crash, and the power is read from a newly
    // built page each time. What is compared is therefore the saved state, not a label that was
    // left unchanged.
    crash();
    tap("menu/bt_rune");
    EXPECT_EQ(player().text(power), raised);
    tap("head/bt_reset");
    EXPECT_EQ(player().text(power), before);
    crash();
    tap("menu/bt_rune");
    EXPECT_EQ(player().text(power), before);
}

TEST_F(Lobby, TheRankingsSignInAndOpenAndTheMailIsAddressed) {
    core::set_isNewDevice(false);
    // The number to look for: after signing in, a text of the leaderboard has to end in 37.
    core::set_recordRealFloor(37);
    // The same button does two things in turn. The first tap signs in, which shows as an icon on
    // it, and the second opens the leaderboard; without the wait the second would come before the
    // sign-in is done.
    tap("bt_rank");
    player().wait_for("bt_rank/icon");
    tap("bt_rank");
    player().wait_for("leaderboards/buttons/accept");
    // The whole widget tree is searched, so it does not matter in which row the player's score
    // appears.
    EXPECT_TRUE(
        std::ranges::any_of(player().tree(), [](const auto& widget) { return widget.text.ends_with("37"); }));
    tap({"leaderboards/buttons/accept", "bt_option"});
    EXPECT_FALSE(player().can_tap("bt_signIn"));

    for (const auto& [button, sheet] : {std::pair{"bt_leaderboard", "leaderboards/buttons/accept"},
                                        {"bt_achievements", "achievements/buttons/accept"}}) {
        tap(button);
        player().wait_for(sheet);
        tap(sheet);
    }
    tap("bt_mail");
    // Exactly one address has been opened in the whole test, so neither the leaderboards nor the
    // achievements went through a web page. Of the mail's address only the start is compared,
    // which leaves the body free.
    ASSERT_EQ(player().opened_urls().size(), 1u);
    EXPECT_TRUE(player().opened_urls()[0].starts_with(
        "mailto:" + engine::setting<std::string>("supportAddress") + "?subject=Murko&body="));
}

TEST_F(Lobby, AChangeOfLanguageSaysThatTheLobbyIsLoadingUntilItIsBack) {
    tap({"bt_option", "bt_language"});
    player().tap("content/lang3");
    // Checked without a step after the tap, because the notice has to be up before the lobby is
    // replaced. Three frames later the new lobby stands and the notice is gone.
    EXPECT_TRUE(player().visible("loading/pop"));
    player().step(3);
    EXPECT_EQ(localStr::languageNum(), 3);
    EXPECT_FALSE(player().visible("loading/pop"));
}

TEST_F(Lobby, AfterAChangeOfLanguageItsSecondFrameHasDrawnTheGlyphsOfEveryPage) {
    // No loading screen comes between, so the lobby draws them itself: not in its first frame, which
    // enters it, but in the next.
    tap({"bt_option", "bt_language"});
    player().tap("content/lang5");
    auto& fonts = engine::app().system<engine::Fonts>();
    // Steps one frame at a time and stops at the very frame in which the language has changed.
    // Further steps would let the glyphs be drawn before they are first counted. The limit of 10
    // keeps a change that never comes from looping forever, and the assertion after it reports
    // that case.
    for (int frame = 0; frame < 10 && localStr::languageNum() != 5; ++frame) player().step(1);
    ASSERT_EQ(localStr::languageNum(), 5);
    const std::vector<ShownText> texts = textsToShow(lobby::instance()->object());
    // Guards the rest: with few or no texts in the list, the last check would pass without proving
    // anything.
    ASSERT_GT(texts.size(), 100u);
    const std::size_t entered = fonts.glyph_count();
    player().step(1);
    const std::size_t drawn = fonts.glyph_count();
    EXPECT_GT(drawn, entered + 100);
    // Preparing a text adds glyphs only if some are not drawn yet. The count staying the same
    // after all the texts shows that the single frame drew everything.
    for (const ShownText& shown : texts) fonts.prepare(shown.text, shown.font, shown.rich);
    EXPECT_EQ(fonts.glyph_count(), drawn);
}

TEST_F(Lobby, TheDoorsOutAreReadyInItsOwnFramesAndLeavingItEntersThatVeryTree) {
    // In Japanese, whose tips hold characters that the lobby itself never shows.
    tap({"bt_option", "bt_language"});
    player().tap("content/lang5");
    for (int frame = 0; frame < 10 && localStr::languageNum() != 5; ++frame) player().step(1);
    ASSERT_EQ(localStr::languageNum(), 5);
    // After 25 frames the loading scene must not be prepared yet, and after 40 it must be. The
    // lower bound is as much a part of the rule as the upper one.
    player().step(25);
    const Template doors = Template::find("scene/sceneLoad");
    EXPECT_FALSE(doors.built()) << "the lobby's first frames are left to its own drawing";
    player().step(15);
    ASSERT_TRUE(doors.built());
    const engine::Object& prepared = doors.prototype();
    const auto meshes = prepared.get_all_below<engine::Mesh>(engine::Search::all);
    ASSERT_FALSE(meshes.empty());
    // A mesh without shapes has nothing to bake and passes; the others must be baked already, so
    // that entering the scene does not have to do it.
    for (const engine::Mesh* mesh : meshes) EXPECT_TRUE(!mesh->shapes || mesh->shapes->is_baked());
    auto& fonts = engine::app().system<engine::Fonts>();
    const std::size_t drawn = fonts.glyph_count();
    const auto* tip = prepared.get_below<sceneLoad>(engine::Search::all)->tx_tip.get();
    // Each tip is prepared with the font and the rich setting of the label that will show it,
    // since other values could ask for different glyphs. An unchanged count then means that none
    // was missing.
    for (const std::string& text : sceneLoad::tips()) fonts.prepare(text, fontShown(tip->font()), tip->rich);
    EXPECT_EQ(fonts.glyph_count(), drawn) << "the tips' glyphs were drawn";

    // Held before the scene changes, to recognise the prepared tree afterwards. If the scene were
    // a copy and the prototype were thrown away, this reference would be empty at the end.
    const Ref<const engine::Object> gate = meshes.front()->object();
    lobby::instance()->startGame();
    player().step(1);
    ASSERT_EQ(engine::app().scene_name(), "sceneLoad");
    const auto* load = engine::find_component<sceneLoad>();
    ASSERT_TRUE(load && load->tx_tip);
    ASSERT_FALSE(load->tx_tip->text().empty());
    // Taken as the scene, not copied: nothing of it is left over.
    EXPECT_FALSE(doors.built());
    EXPECT_TRUE(gate && gate->active());
}

TEST_F(Lobby, TheOptionsChangeTheLanguageAndTestToolsAreForTestersOnly) {
    EXPECT_FALSE(player().visible("home/bt_test"));
    *core::isTestDevice = true;
    // Besides checking the language, this brings up the lobby again now that the device counts as
    // a test device, and home/bt_test can be tapped afterwards.
    tap({"bt_option", "bt_language", "content/lang3"});
    EXPECT_EQ(localStr::languageNum(), 3);

    const int gold = record().coin();
    tap({"home/bt_test", "bt_test_getGold", "bt_makeRandomItem_ToLobbyInven"});
    // The gold and the item given by the test tools must outlast a crash like those earned in
    // play.
    crash();
    EXPECT_EQ(record().coin(), gold + 500000);
    EXPECT_EQ(inventory::bagItems().size(), 1u);
}

}  // namespace
}  // namespace murko
