// Saves that are well-formed, but hold what the game never writes.
#include <gmock/gmock.h>

#include "engine/storage/json.h"
#include "engine/storage/storage.h"
#include "run/game.h"
#include "support/gear_fixture.h"
#include "support/run_start.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

using engine::Value;

class SpoiltSaves : public test::GearTest {
protected:
    // Replaces the inherited set-up with nothing, because each test starts the game itself through
    // arrive(), with its own spoilt record.
    void SetUp() override {}
};

TEST_F(SpoiltSaves, TheRecordsNumbersAreBroughtIntoRange) {
    arrive(R"({"coin": -5, "accountLv": 2147483647, "accountLastWorld": 0, "accountLastDifficult": -9,
        "accountLastAct": 77, "totalInvenPage": 2147483647, "selectedHero": 9, "runeSetting1": [-3, 2147483647],
        "ar_normalQuest": [{"type": "bossClear", "param": [4, 5]}, {"type": "killEnemy", "maxScore": 9}]})");
    EXPECT_EQ(record().coin(), 0);
    EXPECT_EQ(record().accountLv(), 45);
    // Each number goes to the nearer end of its range: -3 becomes 0 and 2147483647 becomes 45, the
    // same top that the account level above is held to.
    EXPECT_THAT(record().ar_runeSetting, testing::ElementsAre(0, 45));
    // A page count of 2147483647 would overflow a signed int if multiplied as it stands; the
    // number of slots still has to come out positive.
    EXPECT_GT(inventory::left_wear_inventory_slot_num(), 0);
    player().tap("menu/bt_quest");
    player().tap("tab_normal");

    // The run starts from the remaining spoilt fields, among them hero 9, world 0 and act 77, and
    // has to reach the game scene.
    record().startGame();
    wait_for_scene("game");
    EXPECT_EQ(game::currentDiffR(), 2);
}

TEST_F(SpoiltSaves, GearOutOfRangeCanBeShownAndWhatIsNoGearIsLeftOut) {
    arrive(
        R"({"equip_wear1": [{"template": "object/item/heart"}, {"template": "equip/base/wear", "components": [
        {"type": "equip", "fields": {"lv": 900, "wearN": 8, "weaponTypeN": -1, "belong": 4, "exp": 2147483647}},
        {"type": "equip_stats", "fields": {"stat_con_b": [1e9, 1e9]}}]}]})");
    // The heart is no gear and is dropped, which leaves one child. This is an assertion that stops
    // the test, since child(0) is read next.
    ASSERT_EQ(record().box_wear_equip()->child_count(), 1);
    const equip& item = *record().box_wear_equip()->child(0).get<equip>();
    EXPECT_EQ(item.grade(), equip::en_grade::legend);
    EXPECT_EQ(item.exp, 0);
    EXPECT_TRUE(item.canEquip());
    EXPECT_GT(hero::instance()->maxHp, 1'000'000);
    player().tap("menu/bt_equipment");
    player().tap("inventory/stage/worn/slot6");
    EXPECT_TRUE(player().visible("itemInfo/pop"));
}

TEST_F(SpoiltSaves, TheBagCannotBringOtherPartsOfTheGameToLife) {
    arrive(R"({"inven_wear": [{"template": "equip/base/wear", "components": [{"add": "game"}]},
        {"template": "scene/game", "parent": [0]}, {"template": "scene/game", "parent": null},
        {"template": "object/enemy/1/mon/mon0"}, {"at": [null, "core"], "active": false}]})");
    // The first entry survives as gear, but its added game component does not come to life. The
    // scenes and the monster are no bag items, and the last entry, which points at the core object
    // instead of naming a template, must not switch the record's object off.
    EXPECT_EQ(inventory::bagItems().size(), 1u);
    EXPECT_FALSE(game::instance());
    EXPECT_TRUE(record().object().active());
}

TEST_F(SpoiltSaves, ARunThatCannotBeBuiltAgainIsPaidOut) {
    arrive(R"({"coin": 0})");
    test::enter_run(player(), {});
    game::instance()->set_coin(300);
    player().quit();
    const auto saved = folder->files;

    const std::pair<const char*, Value> spoils[] = {{"heroCode", 4},   {"offsetFloor", 0},
                                                    {"currentAct", 4}, {"currentWorld", 2147483647},
                                                    {"concept", "7"},  {"a cell", 99}};
    for (const auto& [key, value] : spoils) {
        Value run = engine::parse_json(saved.at(core::path_saveFileName_play));
        // "a cell" is no key of the data, so find gives null and the value goes into one cell of
        // the map instead.
        Value* field = run.find("data")->find(key);
        (field ? *field : run.find("map")->as_list()[3].as_list()[3]) = value;
        // Both files go back to their state at quitting, with the record at 0 coins. Otherwise the
        // 300 paid out in one round would still be there in the next.
        folder->files = saved;
        folder->files[core::path_saveFileName_play] = engine::to_json(run);
        player().kill_and_restart();
        EXPECT_FALSE(core::playFile().exists()) << key;
        EXPECT_EQ(record().coin(), 300) << key;
    }
}

}  // namespace
}  // namespace murko
