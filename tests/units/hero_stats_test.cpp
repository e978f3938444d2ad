/*
 * Checks the hero's numbers: derived stats, pools, levels, saved state, incoming damage and turns
 * lost to a stun. Stat tests change a stat block and then call checkStats, which recomputes the
 * totals. Damage tests send a dmg value and compare health and shields before and after. Turn
 * tests let time pass and ask whose turn it is. The plain hero starts from 100 health and 30
 * stamina, which the expected values build on.
 */
#include "support/hero_fixture.h"
#include "ui/common/ui_manager.h"
#include "units/damage/dmg.h"

namespace murko {
namespace {

using kind = dmg::en_type;
using HeroStats = test::HeroTest;
using HeroDamage = test::HeroTest;
using HeroTurn = test::HeroTest;

// Flat bonuses are added first, then the percentage and the multiplier are applied in turn. The
// terms listed for the combat rating add up to 3517.5, so the fraction is cut off rather than
// rounded.
TEST_F(HeroStats, PrimaryStatsAndBlocksAddUpBeforePercents) {
    start_plain();
    equip_stats& block = add_stat_block();
    block.stat_str_b.x = 2;
    block.stat_con_b.x = block.stat_int_b.x = block.stat_dex_b.x = 1;
    block.maxHpPer_b.x = 0.5f;
    block.f_maxHpMultiply_b.x = 0.5f;
    block.physicalDmgPer_b.x = 0.25f;
    me().checkStats(false, false);

    EXPECT_EQ(me().maxHp, 195);  // (100 + 40 + 120) * 1.5 * 0.5
    EXPECT_EQ(me().physicalDmg, 62);
    EXPECT_EQ(me().maxMp, 140);
    EXPECT_FLOAT_EQ(me().criticalChance, 0.11f);
    EXPECT_FLOAT_EQ(me().mp_regen, 4);
    EXPECT_FLOAT_EQ(me().reach, 1.5f);
    // 620 + 320 + 500 * 3.66 + 167.5 + 100 + 450 + 30
    EXPECT_EQ(me().stat_combat(), 3517);
}

TEST_F(HeroStats, PoolsKeepTheirShareAndALivingHeroItsLastPoint) {
    start_plain();
    me().setHp(1);
    me().set_stemina(10);
    equip_stats& block = add_stat_block();
    block.maxStemina_b.x = 30;
    block.f_maxHpMultiply_b.x = 0.5f;
    me().checkStats(false, false);
    // Stamina keeps its share of the pool: 10 of 30 becomes 20 of 60. Health at 1 of 100 would
    // become 0.5 of 50, but a living hero is held at 1.
    EXPECT_EQ(me().stemina(), 20);
    EXPECT_EQ(me().hp(), 1);
}

TEST_F(HeroStats, TakingAShieldOffAndOnDoesNotRefillIt) {
    start_plain();
    equip_stats& block = add_stat_block();
    block.maxPhysicalProtect_b.x = 3;
    me().checkStats(false, false);
    EXPECT_EQ(me().physicalProtect(), 3);
    me().set_physicalProtect(1);
    // A shield change is applied as a difference. With 1 of 3 left, taking the block off gives 1 -
    // 3 = -2, and putting it back gives -2 + 3 = 1. The negative value remembers the damage, so it
    // must not be raised to 0. The first round shows that recomputing without a change alters
    // nothing.
    for (const auto& [worn, shield] : {std::pair{true, 1}, {false, -2}, {true, 1}}) {
        block.object().set_active(worn);
        me().checkStats(false, false);
        EXPECT_EQ(me().physicalProtect(), shield);
    }
}

TEST_F(HeroStats, OneGainIsOneLevelAndOffersAPassiveNextTurn) {
    start_plain();
    // Far more than the 440 needed for the next level, yet a single gain raises the level only
    // once. The passive is not offered until the turn has ended.
    me().set_exp(10000);
    EXPECT_EQ(me().lv, 2);
    EXPECT_EQ(me().minExp, 200);
    EXPECT_EQ(me().maxExp, 440);
    EXPECT_FALSE(ui_manager::isOpen("levelup"));
    me().endTurn();
    player().step(4);
    EXPECT_TRUE(ui_manager::isOpen("levelup"));
}

TEST_F(HeroStats, AContinuedRunBringsTheHeroBackAsItWas) {
    start_run({.hero = 0});
    me().set_exp(250);
    me().setHp(77);
    me().set_mp(5);
    // Shield and stamina are set to 0 because an empty pool must be restored as empty, not
    // refilled as it would be for a new hero.
    me().set_physicalProtect(0);
    me().set_stemina(0);
    me().deathFireMode(true);
    test::restart_and_continue(player());

    EXPECT_EQ(me().stat_class, "knight");
    EXPECT_EQ(me().lv, 2);
    EXPECT_EQ(me().maxExp, 440);
    EXPECT_EQ(me().hp(), 77);
    EXPECT_EQ(me().mp(), 5);
    EXPECT_EQ(me().physicalProtect(), 0);
    EXPECT_EQ(me().stemina(), 0);
    // The burning look covers the class look, so the knight model can be checked only once the
    // mode has been switched off.
    EXPECT_TRUE(me().tr_skin_style->find("burning")->active_self());
    me().deathFireMode(false);
    EXPECT_TRUE(me().tr_skin_style->find("knight")->active_self());
}

TEST_F(HeroDamage, ShieldsBlocksAndFactorsApplyByType) {
    const struct {
        dmg hit;
        float blockChance;
        int physical, magical;  // shields before
        // With the factor at 0.5, a blow of 20 costs 10. A shield point absorbs a blow of its own
        // type completely. A reflection passes the shields but is still halved. A direct hit costs
        // the full 20 and takes a point from both shields, even below 0. Blocking stops physical
        // blows only. Death fire ignores shields and blocking but leaves 1 health.
        int lost, physicalAfter, magicalAfter;
    } cases[] = {
        {{.amount = 20}, 0, 1, 1, 0, 0, 1},
        {{.amount = 20}, 0, 0, 1, 10, 0, 1},
        {{.amount = 20, .type = kind::magical}, 0, 1, 1, 0, 1, 0},
        {{.amount = 20, .isReflection = true}, 0, 1, 1, 10, 1, 1},
        {{.amount = 20, .type = kind::direct}, 0, 1, 0, 20, 0, -1},
        {{.amount = 20}, 1, 0, 0, 0, 0, 0},
        {{.amount = 20, .type = kind::magical}, 1, 0, 0, 10, 0, 0},
        {{.amount = 0.02f, .amountPer = 0.6f}, 0, 0, 0, 10, 0, 0},
        {{.amount = 9999, .type = kind::deathFire}, 1, 1, 1, 99, 1, 1},
    };
    start_plain();
    me().maxPhysicalProtect_b = me().maxMagicalProtect_b = 1;
    me().checkStats(false, false);
    me().getDmgMultiply = 0.5f;
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        me().setHp(100);
        me().blockChance = c.blockChance;
        me().set_physicalProtect(c.physical);
        me().set_magicalProtect(c.magical);
        // Sent by message name instead of being called directly, so the dispatch to the hero is
        // covered as well.
        me().object().send("getDmg", c.hit);
        EXPECT_EQ(100 - me().hp(), c.lost);
        EXPECT_EQ(me().physicalProtect(), c.physicalAfter);
        EXPECT_EQ(me().magicalProtect(), c.magicalAfter);
    }
}

TEST_F(HeroDamage, ReflectsABlowButNotAReflection) {
    start_plain();
    enemy& dummy = add_dummy({11, 23});
    player().step(2);
    const int before = dummy.hp();
    me().dmgReflection = 0.5f;
    me().getDmg({.attacker = dummy.object(), .amount = 20});
    me().getDmg({.attacker = dummy.object(), .amount = 20, .isReflection = true});
    me().getDmg({.attacker = dummy.object(), .amount = 20, .type = kind::direct});
    // Only the first blow is answered, with 20 * 0.5 = 10. If reflections were reflected too, two
    // units with this stat could go on hitting each other without end.
    EXPECT_EQ(before - dummy.hp(), 10);
}

TEST_F(HeroDamage, StarvingBurnsButNeverKills) {
    start_plain();
    me().set_stemina(0);
    me().setHp(15);
    // Starving burns 10 a turn: 15 goes to 5, then the next burn stops at 1 instead of -5, and
    // from there nothing more is lost.
    for (const int left : {5, 1, 1}) {
        me().startShot({1, 0}, 0.1f);
        wait_for_my_turn();
        EXPECT_EQ(me().hp(), left);
        EXPECT_TRUE(me().bl_deathFireMode);
    }
    // Gaining stamina is not enough by itself here; the mode is checked once the end of the turn
    // has been processed.
    me().getStemina(5);
    me().endTurn();
    EXPECT_FALSE(me().bl_deathFireMode);
}

TEST_F(HeroDamage, KilledOnAStarvingWalkItDiesOnceAndCanBeRevived) {
    start_plain();
    me().set_stemina(0);
    me().set_mp(10);
    me().startTargetMove({2, 0});
    player().step(10);
    // The blow lands in the middle of a walk that would also burn the hero when it ends. Death has
    // to cancel the walk at once, so that its ending cannot run for a dead hero.
    me().getDmg({.amount = 500});
    EXPECT_TRUE(me().bl_death());
    EXPECT_FALSE(me().bl_targetMove);
    player().wait_until([] { return ui_manager::isOpen("gameOver"); }, "the game-over pop-up");

    me().revive(0.6f);
    // 0.6 of 100 health. Stamina comes back to its full 30 and the burning stops, or the revived
    // hero would go on starving.
    EXPECT_EQ(me().hp(), 60);
    EXPECT_EQ(me().mp(), 48);
    EXPECT_EQ(me().stemina(), 30);
    EXPECT_FALSE(me().bl_deathFireMode);
    EXPECT_FALSE(ui_manager::isOpen("gameOver"));
    EXPECT_TRUE(me().canControl());
}

TEST_F(HeroTurn, AStunInAMonstersTurnCostsTheHerosNextTurnNotTheMonsters) {
    start_plain();
    enemy& dummy = add_dummy({11, 23});
    player().step(2);
    // Makes it the monster's turn by hand. The dummy does not end its turn by itself, so the turn
    // is still there to check after two seconds.
    game::instance()->turnN = 1;
    give_buff("stun", 1);
    player().wait_seconds(2);
    EXPECT_TRUE(dummy.bl_myTurn());

    game::instance()->tryNextTurn();
    player().wait_seconds(0.8f);
    EXPECT_TRUE(me().bl_myTurn());
    // The turn does come to the hero, but he cannot act in it. Only after it has passed is the
    // buff used up.
    EXPECT_FALSE(me().canControl());
    wait_for_my_turn();
    EXPECT_FALSE(me().hasBuff());
}

TEST_F(HeroTurn, AStunInFlightEndsTheShotWithTheTurn) {
    start_plain();
    // Fuel 3 is worth 300 steps, or five seconds at 60 steps a second. Empty fuel after 1.1
    // seconds can therefore only come from the stun.
    me().startShot({0, 1}, 3);
    give_buff("stun", 1);
    player().wait_seconds(1.1f);
    EXPECT_EQ(me().fuel(), 0);
    wait_for_my_turn();
}

}  // namespace
}  // namespace murko
