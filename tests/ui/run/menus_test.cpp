/*
 * Plays the menus of a run: death and revival, the option menu, the stairs and the test panel.
 * Each test starts its own run, opens a menu by a tap, a fatal blow or a call, answers it and
 * checks the hero, the floor, the stored preferences or the speed of time. Back is tried on most
 * of these menus because its meaning differs from one to the next.
 */
#include "engine/storage/storage.h"
#include "equipment/equip.h"
#include "record/sound/sound_manager.h"
#include "support/run_fixture.h"
#include "ui/common/ui_manager.h"
#include "ui/run/ui_gameover.h"
#include "units/damage/dmg.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

class RunMenus : public test::RunTest {
protected:
    // Waits before the tap, so that a menu just opened can be hit, and steps once after it, so
    // that callers can check the result at once.
    void tap(const std::string& path) {
        player().wait_seconds(0.3f);
        player().tap(path);
        player().step();
    }
    // Deals far more damage than the hero has health, and returns only when the game-over menu is
    // up and has had time to settle.
    void die() {
        dmg blow;
        blow.type = dmg::en_type::direct;
        blow.amount = 1000000;
        hero::instance()->getDmg(blow);
        player().wait_for("gameOver");
        player().wait_seconds(0.3f);
    }
    void wait_for_lobby() {
        player().wait_until([] { return engine::app().scene_name() == "lobby"; }, "the lobby");
    }
    // The run is entered from the lobby, because the test device flag has to be set before the run
    // is built.
    void start_run_on_test_device() {
        start({.scene = "lobby"}).step(2);
        *core::isTestDevice = true;
        test::enter_run(player());
    }
    // Four backspaces empty the field before typing, enough for the entries used here, which have
    // three characters at most. A longer entry would leave a remainder in front of the next.
    void enter(const std::string& field, const std::string& text) {
        tap(field);
        for (int i = 0; i < 4; ++i) player().key(engine::Key::backspace);
        player().type(text);
    }
};

TEST_F(RunMenus, GemsReviveInFullOncePerRun) {
    playtest::Driver& player = start_run();
    const int price = ui_gameover::instance()->revive_dia_price;
    // One gem short of the price: the message comes up and the hero stays dead. With the exact
    // price the revival works and leaves 0.
    core::instance()->set_dia(price - 1);
    die();
    tap("bt_revive_dia");
    EXPECT_TRUE(player.visible("message/pop"));
    EXPECT_EQ(hero::instance()->hp(), 0);
    player.back();

    core::instance()->set_dia(price);
    tap("bt_revive_dia");
    EXPECT_EQ(core::instance()->dia(), 0);
    EXPECT_EQ(hero::instance()->hp(), hero::instance()->maxHp);
    EXPECT_FALSE(player.visible("gameOver"));

    player.wait_seconds(3);
    die();
    // The run's one revival is used up, so the second death offers neither way of reviving, and
    // the way to town is what remains.
    EXPECT_FALSE(player.visible("bt_revive_dia"));
    EXPECT_FALSE(player.visible("bt_revive_ads"));
    tap("bt_toTown");
    wait_for_lobby();
}

TEST_F(RunMenus, AnAdvertisementRevivesWithThreeFifths) {
    playtest::Driver& player = start_run();
    die();
    tap("bt_revive_ads");
    player.wait_seconds(10);
    player.back();
    player.wait_until([] { return hero::instance()->hp() > 0; }, "the revive");
    // Three fifths of the full health, where gems give all of it. The margin of 1 allows for
    // rounding.
    EXPECT_NEAR(hero::instance()->hp(), hero::instance()->maxHp * 0.6, 1);
    // The advertisement draws on the same count of revivals as the gems.
    EXPECT_EQ(game::leftReviveCount(), 0);
}

TEST_F(RunMenus, TheFirstDeathOffersOnlyItsRewardWhichBackTakesToo) {
    playtest::Driver& player = start_run();
    // Set before the death, since the menu decides when it opens what it offers.
    core::set_totalPlayCount(1);
    die();
    EXPECT_TRUE(player.can_tap("firstDeath/bt_reward"));
    for (const char* other : {"bt_toTown", "bt_revive_dia", "bt_revive_ads"})
        EXPECT_FALSE(player.visible(other));
    // With the reward as the only offer, back has to take it rather than leave it behind.
    player.back();
    EXPECT_TRUE(core::instance()->bl_firstDeathReward);
    wait_for_lobby();
}

TEST_F(RunMenus, TheMenuSlowsTheRunForAsLongAsItIsShown) {
    playtest::Driver& player = start_run();
    EXPECT_EQ(engine::time().scale, 1);
    tap("bt_option");
    player.step(30);
    // The run goes on at a tenth of its speed, unlike at the stairs, where it stands still.
    // Resuming has to bring back exactly 1.
    EXPECT_FLOAT_EQ(engine::time().scale, 0.1f);
    EXPECT_FALSE(player.visible("bt_test"));
    EXPECT_FALSE(player.visible("box_test"));
    tap("bt_resume");
    EXPECT_EQ(engine::time().scale, 1);
}

TEST_F(RunMenus, TheSwitchesStoreTheirPreferences) {
    start_run();
    tap("bt_option");
    for (const char* name : {"bt_sound", "bt_bgm", "bt_framerate", "bt_pixelate"}) tap(name);
    EXPECT_FALSE(sound_manager::option_sound());
    EXPECT_FALSE(sound_manager::option_bgm());
    EXPECT_EQ(engine::time().target_frame_rate, 30);
    // The value asked for when nothing is stored is 0, so a 1 proves that the switch has written
    // its preference.
    EXPECT_EQ(engine::prefs().get("option_pixel", 0), 1);
}

TEST_F(RunMenus, OnlyYesGivesTheRunUp) {
    playtest::Driver& player = start_run();
    tap("bt_option");
    tap("bt_exit");
    // Back counts as no: the question closes and, a second later, the run is still there. The
    // button bt_0 is the yes.
    player.back();
    player.wait_seconds(1);
    EXPECT_FALSE(player.visible("message/pop"));
    ASSERT_EQ(engine::app().scene_name(), "game");
    tap("bt_exit");
    tap("message/pop/box/buttons/bt_0");
    wait_for_lobby();
}

TEST_F(RunMenus, TheStairsWaitForAnAnswer) {
    playtest::Driver& player = start_run();
    ui_manager::open("nextFloor");
    player.step();
    EXPECT_EQ(engine::time().scale, 0);
    // Back means staying: time runs again and the floor is still 1. Only bt_go moves on to 2, and
    // it too must set time going again.
    player.back();
    player.step();
    EXPECT_EQ(engine::time().scale, 1);
    EXPECT_EQ(game::offsetCurrentFloor(), 1);

    ui_manager::open("nextFloor");
    tap("bt_go");
    EXPECT_EQ(game::offsetCurrentFloor(), 2);
    EXPECT_EQ(engine::time().scale, 1);
}

TEST_F(RunMenus, TheTestPanelJumpsOnlyToFloorsThatExist) {
    start_run_on_test_device();
    tap("bt_option");
    // The refused entries come first, while the run is still on floor 1: "abc" is no number and 31
    // lies beyond the last floor, so both leave it there, and 12 is then reached.
    const std::pair<std::string, int> cases[] = {{"abc", 1}, {"31", 1}, {"12", 12}};
    for (const auto& [typed, floor] : cases) {
        enter("inf_floor", typed);
        tap("bt_goFloor");
        EXPECT_EQ(game::offsetCurrentFloor(), floor) << typed;
    }
    EXPECT_EQ(engine::prefs().get("debug_goFloor_inf", std::string()), "12");
}

TEST_F(RunMenus, TheTestPanelMakesAndReinforcesAFullSet) {
    start_run_on_test_device();
    tap("bt_option");
    tap("bt_clearInven");
    // Grade 7 must leave nothing in the bag: after both rounds it holds 13 items, and each of them
    // is of grade 4.
    for (const char* grade : {"7", "4"}) {
        enter("inf_grade", grade);
        tap("bt_testFullset");
    }
    tap("bt_testReinforce8");
    const Object& bag = *core::instance()->box_wear_inven;
    EXPECT_EQ(bag.child_count(), 13);
    for (const Object* item : bag.children()) {
        EXPECT_EQ(item->get<equip>()->grade_int(), 4);
        EXPECT_EQ(item->get<equip>()->reinforceLv, 8);
    }
    for (const char* name : {"bt_testAllSkillOption", "bt_testAllQuest", "bt_testAllAct"}) tap(name);
    // The three buttons must add items to the set already there, so the bag has to grow beyond 13.
    EXPECT_GT(bag.child_count(), 13);
    EXPECT_EQ(core::instance()->accountLastAct(), 3);
}

}  // namespace
}  // namespace murko
