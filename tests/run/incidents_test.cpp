/*
 * Plays the incidents that a hero can meet on a floor, from walking in to the answer and its
 * outcome. Most tests place one incident at a fixed spot, walk the hero onto it and tap an answer;
 * some call the incident or its dialog directly, to skip the walk or to keep a prepared random
 * draw unspent. The outcome is read from the hero, the gold, the floor's items or a search of the
 * scene. Several tests also restart and continue the run to see what the save kept.
 */
#include <gmock/gmock.h>

#include <set>

#include "equipment/equip.h"
#include "run/events/incident_kinds.h"
#include "run/events/incident_shop.h"
#include "support/floor_touches.h"
#include "support/held_frames.h"
#include "support/hero_fixture.h"
#include "ui/common/ui_manager.h"
#include "ui/run/ui_incident.h"

namespace test {
namespace {

using namespace murko;

class Incidents : public HeroTest {
protected:
    static constexpr Vec2 spot{0.75f, 0};

    void SetUp() override { start_plain(); }

    static Template pre(const std::string& code) { return Template::load("object/incident/inci_" + code); }
    static bool dialog_is_open() { return ui_incident::instance()->pop->active(); }
    static int gold() { return game::instance()->coin(); }

    // Kind names the component to return, for tests that need a merchant's or a well's own
    // members. The returned Ref turns false once the object is destroyed, which some tests use as
    // their check.
    template <class Kind = incident>
    Ref<Kind> place(const std::string& code) {
        const Ref<Kind> placed = map::instance()->spawnItem(pre(code), map::posToCell(spot)).get<Kind>();
        player().step(3);
        return placed;
    }

    // Starts from the origin each time, so a hero already on the spot walks onto it again. It does
    // not check that a dialog opened, because some tests expect none.
    void walk_in() {
        wait_for_my_turn();
        me().object().set_position({});
        player().wait_seconds(1);
        tap_floor(player(), spot);
        player().wait_until([] { return !me().bl_targetMove; }, "the walk's end");
        player().wait_seconds(0.5f);
    }

    // Answers count from 0, so choose(2) taps the third button, bt_select2.
    void choose(int n) {
        player().tap(engine::format("bt_select{0}", n));
        player().step(2);
    }

    /// Makes the next draw from 0 to 1 fall between the two.
    static void rig_draw(float above, float below) {
        // Tries seeds on a separate generator until the first draw fits, then gives that seed to
        // the shared one. Whatever draws next uses it up, so callers invoke onSelected at once
        // instead of tapping, which would let frames pass. A band 0.05 wide takes about twenty
        // tries.
        for (std::uint64_t seed = 0;; ++seed) {
            const float drawn = engine::Random(seed).value();
            if (drawn > above && drawn < below) return engine::rng().seed(seed);
        }
    }
};

TEST_F(Incidents, EachKindKeepsToItsFloors) {
    const struct {
        int floor;
        floor_type type;
        std::string kinds;
    } cases[] = {
        {1, floor_type::normal, "sealBox sewer skull well "},
        {3, floor_type::sewer, "sealBox skull well "},
        {4, floor_type::camp, "camp shop sealBox sewer skull well "},
        {5, floor_type::boss, ""},
        {12, floor_type::normal, "sealBox sewer skull well "},
        {13, floor_type::normal, "sealBox skull well "},
    };
    // Asks the templates themselves, with the floor number and type written straight into the
    // record, so no floor is built. The sewer leads two floors down: from 12 to 14, but from 13 it
    // would reach 15, the act's last.
    for (const auto& c : cases) {
        game::set_offsetCurrentFloor(c.floor);
        core::data->type = c.type;
        std::string kinds;
        for (const std::string code : {"camp", "shop", "sealBox", "sewer", "skull", "well"}) {
            if (pre(code).get<incident>()->can_appear()) kinds += code + ' ';
        }
        EXPECT_EQ(kinds, c.kinds) << "floor " << c.floor;
    }
}

TEST_F(Incidents, AShotPassesOverTheCampAndAWalkRestsThereOnce) {
    place("camp");
    launch_at(player(), spot);
    wait_for_my_turn();
    EXPECT_FALSE(dialog_is_open());

    walk_in();
    // Leaving by the third answer does not use up the camp, so the next visit still offers the
    // rest.
    choose(2);
    walk_in();
    me().setHp(1);
    me().maxHp = 101;
    choose(0);
    // Half of 101 is 50.5, and 1 + 50.5 comes out as 51.
    EXPECT_EQ(me().hp(), 51);
    walk_in();
    EXPECT_FALSE(dialog_is_open());
}

TEST_F(Incidents, TrainingAtTheCampOffersARaise) {
    start_run();
    build_bare_floor(open_floor());
    place("camp");
    walk_in();
    choose(1);
    player().wait_seconds(1);
    player().tap("offer0/bt_raise");
    // Reaching the hero's turn shows that the raise closed everything and gave control back.
    wait_for_my_turn();
}

TEST_F(Incidents, TheMerchantRepairsOnceAndThenAnswersNoOtherDialog) {
    me().maxPhysicalProtect_b = 3;
    me().checkStats(false, true);
    me().set_physicalProtect(1);
    const int price = engine::floor_to_int(200 * map::goldFactor());
    // The 7 left over shows that exactly the price was taken, once.
    game::instance()->set_coin(price + 7);
    place("shop");
    walk_in();
    EXPECT_THAT(player().text("bt_select1"), testing::EndsWith(std::to_string(price)));

    choose(1);
    EXPECT_EQ(gold(), 7);
    EXPECT_EQ(me().physicalProtect(), 3);
    EXPECT_FALSE(player().can_tap("bt_select1"));
    choose(2);
    // A listener left behind would make this merchant act on the answers of the next incident's
    // dialog.
    EXPECT_FALSE(ui_incident::OnSelected.has_listeners());
    wait_for_my_turn();
}

TEST_F(Incidents, ABoughtSkillStaysSoldAndItsGoldCannotAlsoPayForARepair) {
    me().maxPhysicalProtect_b = 1;
    me().checkStats(false, true);
    me().set_physicalProtect(0);
    const Ref<incident_shop> merchant = place<incident_shop>("shop");
    // Copied before the purchase, as are the name and price below, because the sale changes the
    // merchant's own list and empties the slot.
    std::vector<int> codes = merchant->ar_skillCode;
    EXPECT_EQ(std::set(codes.begin(), codes.end()).size(), 3u);
    const std::string bought = merchant->ar_gbj_skill[1]->name();
    const int price = merchant->ar_gbj_skill[1]->get<equip>()->price();
    game::instance()->set_coin(99999);
    walk_in();
    // The dialog opened with plenty of gold, and the purse shrinks only now. After the skill is
    // bought 1 is left, so the repair must look at the gold when it is chosen, not when the dialog
    // opened.
    game::instance()->set_coin(price + 1);

    choose(0);
    player().wait_seconds(0.5f);
    player().tap("offer1/bt_buy");
    EXPECT_EQ(gold(), 1);
    EXPECT_TRUE(gameUtil::isHeroEquipSkill(bought));
    player().back();
    player().step(2);
    choose(1);
    EXPECT_EQ(gold(), 1);
    EXPECT_EQ(me().physicalProtect(), 0);
    choose(2);

    restart_and_continue(player());
    // Found anew, since the merchant from before the restart is gone. The middle slot must come
    // back sold and empty, with the other two wares unchanged.
    const incident_shop& restored = *engine::find_component<incident_shop>();
    codes[1] = incident_shop::soldOut;
    EXPECT_EQ(restored.ar_skillCode, codes);
    EXPECT_TRUE(restored.ar_gbj_skill[0] && !restored.ar_gbj_skill[1] && restored.ar_gbj_skill[2]);
    EXPECT_EQ(restored.object().get_all_below<equip>().size(), 2u);
}

TEST_F(Incidents, TheWellHealsForEverMoreAndCursesADiver) {
    const Ref<incident_well> well = place<incident_well>("well");
    const int first = engine::floor_to_int(300 * map::goldFactor());
    const int second = engine::floor_to_int(600 * map::goldFactor());
    // One short of both prices: after the first drink second - 1 is left, so the dearer second one
    // cannot be tapped.
    game::instance()->set_coin(first + second - 1);
    walk_in();
    me().setHp(1);
    me().maxHp = 100;
    choose(0);
    // A tenth of 100 on top of 1.
    EXPECT_EQ(me().hp(), 11);
    EXPECT_EQ(gold(), second - 1);

    walk_in();
    EXPECT_FALSE(player().can_tap("bt_select0"));
    choose(1);
    // Diving destroys the well and leaves one buff on the hero; the gold follows over the next
    // seconds.
    EXPECT_FALSE(well);
    EXPECT_EQ(me().ar_buff.size(), 1u);
    player().wait_seconds(5);
    EXPECT_GT(gold(), second);
}

TEST_F(Incidents, TheSewerComesOutTwoFloorsDownWithTheHeroOnTurn) {
    place("sewer");
    walk_in();
    auto& frames = player().app().system<HeldFrames>();
    frames.watch(&game::offsetCurrentFloor);
    choose(0);
    player().wait_seconds(2);
    EXPECT_EQ(game::offsetCurrentFloor(), 3);
    // Going from 1 to 3 must be a single change; passing through 2 in a frame of its own would
    // count as two.
    EXPECT_EQ(frames.changed.size(), 1U);
    EXPECT_EQ(frames.held, frames.changed);  // the frame that built the floor kept the last picture up
    EXPECT_EQ(core::data->type, floor_type::sewer);
    EXPECT_TRUE(me().canControl());
}

TEST_F(Incidents, TheBoxFreesACreatureWhoStaysDeadInAContinuedRun) {
    const Ref<incident> box = place("sealBox");
    walk_in();
    rig_draw(0.8f, 0.85f);
    ui_incident::instance()->onSelected(0);
    player().wait_seconds(1);
    EXPECT_FALSE(box);
    EXPECT_FALSE(dialog_is_open());

    // The box is gone, so the dialog answered here belongs to the creature that took its place.
    walk_in();
    choose(2);
    restart_and_continue(player());
    // Neither the box nor the creature may return from the save.
    EXPECT_FALSE(engine::find_component<incident>());
}

TEST_F(Incidents, AnUnluckyBoxHoldsABossWhoDropsOnlyAHerb) {
    place("sealBox");
    walk_in();
    // The band right above the one that frees the creature.
    rig_draw(0.85f, 0.9f);
    ui_incident::instance()->onSelected(0);
    const enemy* boss = engine::find_component<enemy>();
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss->isEventBoss() && !boss->haveXp && !boss->bl_veil());
    EXPECT_EQ(boss->ar_itemDropCode, std::vector<std::string>{"lvHerb"});
}

TEST_F(Incidents, TheSkullGivesByTheDrawAndOnlyOnce) {
    const struct {
        float above, below;
        size_t gear;
        bool potion;
    } cases[] = {{0.05f, 0.1f, 1, false}, {0.7f, 0.75f, 0, true}, {0.75f, 0.8f, 0, false}};
    for (const auto& c : cases) {
        // A fresh floor for each case, or the gear from the first would still be counted in the
        // others.
        build_bare_floor(open_floor());
        const Ref<incident> skull = place("skull");
        walk_in();
        rig_draw(c.above, c.below);
        ui_incident::instance()->onSelected(1);
        EXPECT_EQ(map::instance()->box_item->get_all_below<equip>().size(), c.gear) << c.above;
        EXPECT_EQ(engine::find_named("potion_heal") != nullptr, c.potion) << c.above;
        // Used up even when the draw gave nothing.
        EXPECT_FALSE(skull->isActive);
    }
}

TEST_F(Incidents, ARobbedSkullSoonerOrLaterRaisesItsOwnerAwake) {
    // The draws are left to chance here, so it robs a new skull until an owner rises, twelve at
    // most. Every robbery yields one piece of gear, whether or not the owner wakes.
    for (int robbed = 0; robbed < 12 && !engine::find_component<enemy>(); ++robbed) {
        build_bare_floor(open_floor());
        place("skull")->tryOpen(3);
        ui_incident::instance()->onSelected(0);
        EXPECT_EQ(map::instance()->box_item->get_all_below<equip>().size(), 1u);
    }
    const enemy* owner = engine::find_component<enemy>();
    ASSERT_TRUE(owner);
    EXPECT_TRUE(owner->alert() && !owner->bl_veil());
}

TEST_F(Incidents, ASkullInACornerRaisesItsOwnerInsideTheFloor) {
    int risen = 0;
    for (int robbed = 0; robbed < 16; ++robbed) {
        build_bare_floor(open_floor());
        // On cell (0, 0) a step towards lower x or y leaves the grid, so a place picked carelessly
        // around the hero would be outside.
        hero::instance()->object().set_position(map::cellToPos({0, 0}));
        place("skull")->tryOpen(3);
        ui_incident::instance()->onSelected(0);
        if (const enemy* owner = engine::find_component<enemy>()) {
            ++risen;
            EXPECT_TRUE(verse::isValidCell(map::posToCell(owner->position().xy()))) << owner->position();
        }
    }
    // Makes sure that the check in the loop ran several times; with no owner risen it would pass
    // untested.
    EXPECT_GT(risen, 3);
}

TEST_F(Incidents, AHeroLeftOnAShutBoxWalksOffItToTheStairsBesideIt) {
    place("sealBox");
    walk_in();
    ASSERT_TRUE(dialog_is_open());
    choose(1);
    wait_for_my_turn();
    // Where a tap on the box itself takes the hero.
    me().object().set_position(Vec3(spot));

    Object* stairs = nullptr;
    // The stairs are known by the template they were copied from, not by name.
    for (Object* placed : map::instance()->box_item->children()) {
        if (placed->source() == map::instance()->pre_exit) stairs = placed;
    }
    ASSERT_TRUE(stairs);
    const Vec2 below = spot + Vec2{-0.25f, 0.5f};
    stairs->set_position(Vec3(below));
    player().step(2);

    tap_floor(player(), below);
    player().wait_until([] { return ui_manager::isOpen("nextFloor"); }, "the question", 5);
    // The stairs are about 0.56 from the box's spot, so being within 0.25 of them means that he
    // really walked off the box.
    EXPECT_LT(distance(me().position().xy(), below), 0.25f);
    EXPECT_FALSE(dialog_is_open());
}

}  // namespace
}  // namespace test
