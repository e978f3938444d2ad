/*
 * These tests follow a run from the lobby through the loading scene into the game, and back by
 * leaving, restarting or being killed. A run keeps its gold and experience apart from the record
 * until it is paid, and the tests check that this happens exactly once however the run ends.
 * Others compare a continued run with the one that was saved, or check that scenes are prepared
 * before they are entered. The fixture puts the account in a known state first, with no coins and
 * a high level, so paid amounts can be read directly.
 */
#include <gmock/gmock.h>

#include "engine/draw/geometry.h"
#include "engine/draw/mesh.h"
#include "engine/scene/preparation.h"
#include "engine/storage/json.h"
#include "engine/storage/storage.h"
#include "engine/text/fonts.h"
#include "engine/widgets/label.h"
#include "record/startup/sceneLoad.h"
#include "record/strings/labels.h"
#include "record/strings/localStr.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "support/record_fixture.h"
#include "support/run_start.h"
#include "units/damage/dmg.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

class RunLife : public test::RecordTest {
protected:
    /// At a level where experience only adds up.
    void SetUp() override { arrive(R"({"coin": 0, "accountLv": 40})"); }

    /// Into stage 6, which pays experience 11.39 times over.
    void startRunAndEarn(int gold, int experience) {
        // The factor for this stage turns 100 experience into the 1139 that several tests expect,
        // and 10 into 113, with the fraction dropped.
        test::enter_run(player(), {.difficult = 2});
        earn(gold, experience);
    }
    static void earn(int gold, int experience) {
        // Adds to what the run already holds, so a test can earn several times. Nothing goes to
        // the record here.
        game::instance()->set_coin(game::instance()->coin() + gold);
        core::set_reward_accountExp(core::reward_accountExp() + experience);
    }
    void leave() {
        // Waiting for the lobby takes in the loading scene between, so the run has been closed
        // when this returns.
        game::instance()->exitToLobby();
        wait_for_scene("lobby");
    }
};

TEST_F(RunLife, TheWayThereAndBackLeadsThroughTheLoadingSceneAndPaysTheRun) {
    std::vector<std::string> scenes;
    // The listener is added once the lobby is up, so the list begins with the way into the run.
    engine::app().scene_loaded.add(record(), [&](const std::string& name) { scenes.push_back(name); });
    startRunAndEarn(300, 100);
    EXPECT_EQ(core::totalPlayCount(), 6);
    leave();
    EXPECT_THAT(scenes, testing::ElementsAre("sceneLoad", "game", "sceneLoad", "lobby"));
    EXPECT_EQ(record().coin(), 300);
    EXPECT_EQ(record().accountExp(), 1139u);
    EXPECT_FALSE(core::playFile().exists());
}

TEST_F(RunLife, TheDoorsOutAreBuiltDuringPlayAndLeavingEntersThatVeryTree) {
    startRunAndEarn(0, 0);
    const Template doors = Template::find("scene/sceneLoad");
    ASSERT_TRUE(doors);
    // Looking a template up doesn't build it, so this tells whether anything has built it yet.
    EXPECT_FALSE(doors.built()) << "the lobby's doors were taken as the way in";
    // The building is spread over play, so the test gives it 180 frames before it looks.
    player().step(180);
    ASSERT_TRUE(doors.built());
    // Search::all is used because a prototype isn't an active scene, and its parts have to be
    // found all the same.
    const auto meshes = doors.prototype().get_all_below<engine::Mesh>(engine::Search::all);
    ASSERT_FALSE(meshes.empty());
    for (const engine::Mesh* mesh : meshes) EXPECT_TRUE(!mesh->shapes || mesh->shapes->is_baked());
    const auto* prepared = doors.prototype().get_below<sceneLoad>(engine::Search::all);
    ASSERT_TRUE(prepared && prepared->tx_tip);
    auto& fonts = engine::app().system<engine::Fonts>();
    // The glyph count is taken first. Preparing every tip again in the font it is shown in must
    // not raise it; a rise would mean that a glyph was still missing.
    const std::size_t drawn = fonts.glyph_count();
    for (const std::string& tip : sceneLoad::tips())
        fonts.prepare(tip, fontShown(prepared->tx_tip->font()), prepared->tx_tip->rich);
    EXPECT_EQ(fonts.glyph_count(), drawn) << "the tips' glyphs were left to the doors' first frame";
    // Kept to compare identity after the change of scene: the component found there must be this
    // same object, not an equal one.
    const Ref<const sceneLoad> shown = prepared;
    game::instance()->exitToLobby();
    player().step(1);
    ASSERT_EQ(engine::app().scene_name(), "sceneLoad");
    // Taken as the scene, not copied: nothing of it is left over.
    EXPECT_FALSE(doors.built());
    EXPECT_TRUE(shown && shown->object().active());
    EXPECT_EQ(engine::find_component<sceneLoad>(), shown.get());
    wait_for_scene("lobby");
}

TEST_F(RunLife, TheGameOpensOnlyOnceWhatItWillShowIsReady) {
    engine::Preparation& preparation = engine::app().system<engine::Preparation>();
    bool prepared = false;
    bool readyOnEntry = false;
    // Queued before the run starts, so the loading scene has at least this job to finish.
    preparation.add([&] { prepared = true; });
    engine::app().scene_loaded.add(record(), [&](const std::string& name) {
        // Noted at the moment the game scene is loaded. Checked after the start has returned, work
        // that finished too late would look ready as well.
        if (name == "game") readyOnEntry = prepared && preparation.done();
    });
    startRunAndEarn(0, 0);
    EXPECT_TRUE(readyOnEntry);
}

TEST_F(RunLife, TheFirstTipShowsFourTimesAndThenNoMore) {
    for (int visit = 0; visit < 6; ++visit) {
        // Going from the lobby to the lobby still passes through the loading scene, so no run is
        // needed to see a tip.
        record().loadScene("lobby");
        wait_for_scene("sceneLoad");
        const std::string tip = engine::find_named("ui")->find("tip/tx")->get<engine::Label>()->text();
        EXPECT_NE(tip, "#none");
        // Compares two truths, so it fails both if the first tip is missing on visits 0 to 3 and
        // if it comes back on visits 4 and 5.
        EXPECT_EQ(tip == localStr::getStr("loadingTip0"), visit < 4) << visit;
        wait_for_scene("lobby");
    }
}

TEST_F(RunLife, AContinuedRunHasItsFloorItsMonstersAndItsGold) {
    startRunAndEarn(300, 100);
    // A copy, not a reference, because the map it comes from is gone after the restart.
    const map::grid floor = map::instance()->ar_mapDataBack;
    const size_t monsters = engine::find_all_with_tag("enemy").size();
    ASSERT_GT(monsters, 0u);
    test::restart_and_continue(player());
    EXPECT_EQ(game::currentDiffR(), 6);
    EXPECT_EQ(game::instance()->coin(), 300);
    EXPECT_EQ(map::instance()->ar_mapDataBack, floor);
    EXPECT_EQ(engine::find_all_with_tag("hero").size(), 1u);
    // The monsters and the hero take turns, hence one more than the monsters counted before.
    EXPECT_EQ(game::instance()->ar_turnUnit.size(), monsters + 1);
    // Continuing is no payment: the 300 are still the run's and must not be in the record as well.
    EXPECT_EQ(record().coin(), 0);
}

// However a continued run's objects are made (from copies made behind the loading screen, restored from the
// save's own parsed value), they come back in the same order with the same fields, and save the same again.
TEST_F(RunLife, AContinuedRunSavesWhatItWasContinuedFrom) {
    // Turned into text, so a changed order of objects counts as a difference just as a changed
    // field does.
    const auto savedObjects = [] { return engine::to_json(*core::playFile().find("autoSave")); };
    startRunAndEarn(300, 100);
    record().save_play();
    const std::string before = savedObjects();
    // Makes sure the save holds a barrel, so that the comparison covers more than the hero and the
    // monsters.
    ASSERT_THAT(before, testing::HasSubstr("object/item/barrel"));
    test::restart_and_continue(player());
    record().save_play();
    EXPECT_EQ(savedObjects(), before);
    EXPECT_EQ(engine::find_all_with_tag("hero").size(), 1u);
}

TEST_F(RunLife, ARunDeclinedAfterARestartIsPaidAtItsOwnStage) {
    startRunAndEarn(300, 100);
    player().restart();
    // The run is paid from the lobby, so its factor has to come from the saved run: 100 experience
    // still gives 1139.
    record().removePlaySave(true);
    EXPECT_EQ(record().coin(), 300);
    EXPECT_EQ(record().accountExp(), 1139u);
}

TEST_F(RunLife, ARunSavedWithoutItsFloorOrItsHeroIsPaidAndNotOffered) {
    startRunAndEarn(300, 100);
    player().step();
    player().kill_and_restart();
    EXPECT_FALSE(core::playFile().exists());
    EXPECT_EQ(record().accountExp(), 1139u);

    startRunAndEarn(300, 0);
    // The hero is removed before saving, so the file describes a run that can't be played on.
    hero::instance()->object().destroy();
    record().save_play();
    // Commits the save explicitly, because the kill follows with no frame between.
    engine::storage().commit();
    player().kill_and_restart();
    EXPECT_FALSE(core::playFile().exists());
    EXPECT_EQ(record().coin(), 300);
}

TEST_F(RunLife, WhatAPausePaidToADeadHeroIsNotPaidAgain) {
    startRunAndEarn(300, 100);
    dmg blow;
    blow.type = dmg::en_type::direct;
    blow.amount = 1e6f;
    player().wait_until(
        [&] {
            // The blow is repeated in each check until the hero is dead, so the test doesn't
            // depend on a single hit being enough.
            hero::instance()->getDmg(blow);
            return hero::instance()->bl_death();
        },
        "the hero's death");
    // The first pause pays the dead hero's run and empties its purse. The second finds nothing
    // left, so the record stays at 300.
    player().pause();
    player().pause();
    EXPECT_EQ(record().coin(), 300);
    EXPECT_EQ(game::instance()->coin(), 0);

    hero::instance()->revive(1);
    earn(20, 10);
    leave();
    // Only what was earned after the revival is added: 20 gold to the 300, and 113 experience to
    // the 1139.
    EXPECT_EQ(record().coin(), 320);
    EXPECT_EQ(record().accountExp(), 1139u + 113u);
}

TEST_F(RunLife, ACrashBetweenThePaymentAndTheDeletionOfTheRunPaysItOnce) {
    startRunAndEarn(300, 100);
    player().pause();
    // The file is copied while the run is still open and put back after it has been paid, which
    // leaves the folder as a crash between the two steps would: record paid, run still there.
    const std::string run = folder->files.at(core::path_saveFileName_play);
    leave();
    folder->files[core::path_saveFileName_play] = run;
    player().kill_and_restart();
    EXPECT_FALSE(core::playFile().exists());
    EXPECT_EQ(record().coin(), 300);
    EXPECT_EQ(record().accountExp(), 1139u);

    // The next run must not be mistaken for the one already paid, so it has to stay on offer after
    // a restart.
    startRunAndEarn(20, 0);
    player().restart();
    EXPECT_TRUE(core::canContinue());
}

TEST_F(RunLife, QuittingOnTheWayOutDoesNotBringTheRunBack) {
    startRunAndEarn(300, 0);
    // The restart comes before the lobby is reached, while the exit is still under way.
    game::instance()->exitToLobby();
    player().restart();
    EXPECT_FALSE(core::playFile().exists());
    EXPECT_EQ(record().coin(), 300);
}

}  // namespace
}  // namespace murko
