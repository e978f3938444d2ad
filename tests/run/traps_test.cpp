/*
 * Lays traps on a plain or walled floor and checks who sets them off, how long they last and what
 * they do to the hero, monsters and walls. A trap is made from its template, spawned as an item or
 * mounted in a wall; a shot, passed turns or a plain wait then lets it act. Traps are held as Ref,
 * which turns false when the object is destroyed, and that is how the cases see one used up.
 */
#include "run/traps/trap.h"
#include "run/traps/trap_bomb.h"
#include "run/traps/trap_spear.h"
#include "support/hero_fixture.h"

namespace test {
namespace {

using namespace murko;

class Traps : public HeroTest {
protected:
    /// The hero takes a third of the share that a monster takes.
    static float hp_share() { return static_cast<float>(me().hp()) / static_cast<float>(me().maxHp); }

    void start_with_walls(std::initializer_list<Cell> walls) {
        map::grid codes = open_floor();
        for (const Cell wall : walls) layout::at(codes, wall) = map::BLOCKCODE_HARD;
        start_plain(codes);
    }

    /// Pointing to the right.
    static Ref<trap_spear> mount_spear(Cell wall) {
        map::instance()->spawnTrapToBlock(wall, {1, 0});
        // Takes the newest child of box_enemy for the trap, so nothing else may be added there in
        // between.
        return map::instance()->box_enemy->children().back()->get<trap_spear>();
    }

    void pass_turn() {
        me().endTurn();
        // Lets the turn end first, or the wait could be met by the turn that is just being passed.
        player().step(2);
        wait_for_my_turn();
    }
};

TEST_F(Traps, CaltropsIgnoreMonstersAndStopTheHeroOnce) {
    start_plain();
    const Ref<Object> caltrops =
        engine::instantiate(Template::load("object/trap/caltrops"), Vec3{0.5f, 0, 0});
    caltrops->get<trap>()->check(add_dummy({2, 2}).object());
    ASSERT_TRUE(caltrops);

    me().startShot({1, 0}, 1);
    wait_for_my_turn();
    EXPECT_FALSE(caltrops);
    EXPECT_NEAR(hp_share(), 0.94f, 0.02f);
    // The shot has full strength, so only the stop at the caltrops, at 0.5, keeps the hero short
    // of 1.
    EXPECT_LT(me().position().x, 1);
}

TEST_F(Traps, AContactTrapLastsItsTurnsAfterTheOneItWasLaidIn) {
    start_plain();
    const Ref<Object> caltrops = engine::instantiate(Template::load("object/trap/caltrops"), Vec3{2, 0, 0});
    // The first pass ends the turn of the laying, which does not count. Three more turns follow,
    // so the trap goes with the fourth pass.
    for (int turn = 0; turn < 3; ++turn) pass_turn();
    EXPECT_TRUE(caltrops);
    pass_turn();
    EXPECT_FALSE(caltrops);
}

TEST_F(Traps, ABombShowsItsReachAndOnceTouchedBlastsWallsHeroAndMonsters) {
    // Wall and monster are each two cells from the bomb at (12, 20), on opposite sides.
    start_with_walls({{12, 22}});
    const Ref<enemy> monster = add_dummy({12, 18});
    const Ref<trap_bomb> bomb =
        map::instance()->spawnItem(map::instance()->pre_trap_bomb, {12, 20}).get<trap_bomb>();
    // One message shows the reach for a single frame; it is gone after the second step.
    bomb->object().send("aimedInfo");
    player().step();
    EXPECT_TRUE(bomb->ic_area->active());
    player().step();
    EXPECT_FALSE(bomb->ic_area->active());
    pass_turn();
    ASSERT_TRUE(bomb);

    me().startShot({1, 0}, 0.15f);
    player().wait_until([&] { return bomb->ic_area->active(); }, "the fuse");
    player().wait_seconds(2);
    EXPECT_FALSE(bomb);
    // The hero loses 20% where the monster loses 60%.
    EXPECT_NEAR(hp_share(), 0.8f, 0.02f);
    EXPECT_NEAR(monster->hp_per(), 0.4f, 0.01f);
    EXPECT_EQ(map::instance()->codeAt({12, 22}), map::BLOCKCODE_NONE);
}

TEST_F(Traps, ASpearRunsThroughEveryUnitAsFarAsTheNextWall) {
    // The spear flies right from x = 5 and ends at the wall at 16, so it hits the monster at 14
    // but not the one at 18.
    start_with_walls({{5, 20}, {16, 20}});
    const Ref<enemy> inLine = add_dummy({14, 20}), sheltered = add_dummy({18, 20});
    const Ref<trap_spear> spear = mount_spear({5, 20});
    player().wait_seconds(3);
    EXPECT_NEAR(hp_share(), 0.9f, 0.02f);
    EXPECT_NEAR(inLine->hp_per(), 0.7f, 0.01f);
    EXPECT_EQ(sheltered->hp_per(), 1);
    EXPECT_FALSE(spear->gbj_spear);

    // The mount outlasts its spear and goes with the wall that holds it.
    map::instance()->removeBlock({5, 20}, true, true);
    EXPECT_FALSE(spear);
}

TEST_F(Traps, ASpearWaitsBehindWallsAndFacingTheFrameUntilSomethingShows) {
    // The wall at (8, 20) shuts in the spear at (5, 20), while the one at (19, 30) has only the
    // frame ahead of it.
    start_with_walls({{5, 20}, {8, 20}, {19, 30}, {10, 21}});
    const Ref<trap_spear> hidden = mount_spear({5, 20}), byFrame = mount_spear({19, 30});
    const Ref<trap_spear> beside = mount_spear({10, 21});
    player().step(5);
    EXPECT_FALSE(hidden->wasShot || byFrame->wasShot || beside->wasShot);

    pass_turn();
    EXPECT_TRUE(beside->wasShot) << "the hero stood close at a turn change";
    // Two cells in front of byFrame, in its line.
    engine::instantiate(Template::load("object/bullet/base"), map::cellToPos({21, 30}));
    player().wait_seconds(2);
    EXPECT_FALSE(byFrame->gbj_spear) << "a bullet set it off, and the frame stopped it";
    EXPECT_FALSE(hidden->wasShot);
}

}  // namespace
}  // namespace test
