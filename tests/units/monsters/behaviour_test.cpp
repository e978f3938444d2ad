/*
 * Plays monsters with chosen behaviours against a hero who stands still and checks when they hurt,
 * where they move and what they leave behind. place_monster takes the behaviour names, a position
 * and YAML text that overrides settings. play_rounds then lets the turns go round, and hero_loss
 * tells what the hero has lost. Tests with several cases call clear_arena before each one, so that
 * no monster, mark or lost health carries over.
 */
#include "engine/physics/collider.h"
#include "support/arena_fixture.h"
#include "units/buff.h"
#include "units/damage/detector.h"
#include "units/monsters/area_attacks.h"
#include "units/monsters/moving_attacks.h"
#include "units/monsters/telegraphed_attacks.h"

namespace murko {
namespace {

class Behaviour : public test::ArenaTest {
protected:
    // Counts the warning marks on the floor, which are scene roots of their own and not children
    // of their monster. That is why their removal has to be checked separately.
    static int marks() {
        int count = 0;
        for (const Object* root : engine::scene_roots()) count += root->active() && root->name() == "spot";
        return count;
    }
    static float range(const enemy& monster) { return distance(monster.position(), the_hero().position()); }
};

TEST_F(Behaviour, EachAttackHurtsOnItsTurnAndNoSooner) {
    const struct {
        const char* verb;
        Vec2 at;
        const char* tuning;
        // turn is the round in which the blow lands, counted from 1. A damage of -1 means that any
        // loss will do, for attacks whose number of hits depends on the geometry.
        int turn, damage;
    } cases[] = {
        {"melee", {1, 0}, "", 1, 10},
        {"melee", {0.4f, 0}, "nse.verb_moveAtk: {shotNum: 3}", 1, 30},
        {"aim", {1.5f, 0}, "", 2, 10},
        {"aim", {1.5f, 0}, "nse.verb_aimAtk: {aimTurn: 2, movingShot: true}", 3, 10},
        {"blink", {0, 0.5f}, "", 2, 10},
        {"swipe", {0.9f, 0}, "children: {swipe: {scale: 2}}", 2, 10},
        {"slam", {0.7f, 0}, "", 2, 10},
        {"thrust", {0.3f, 0}, "children: {thrust: {BoxCollider: {size: 2, offset: [0, 0]}}}", 2, 10},
        // Of twelve lines round the compass, this near, the hero is on at least one.
        {"fan", {0.2f, 0}, "nse.verb_fixShot: {multiShotNum: 12, multiShotAngle: 30}", 2, -1},
        {"rush", {0.13f, 0}, "", 2, -1},
        {"burst", {0.2f, 0}, "nse.verb_multiRadialAtk: {shotNum: 3, radialRadiusMinMax: [0.1, 0.1]}", 2, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " " + c.tuning);
        clear_arena();
        const enemy& monster = place_monster({c.verb}, c.at, c.tuning);
        // Plays the rounds before the blow, none for a melee with turn 1. An attack with aimTurn 2
        // gets two rounds of warning and hurts in the third.
        play_rounds(c.turn - 1);
        EXPECT_EQ(hero_loss(), 0);
        play_rounds();
        if (c.damage > 0) EXPECT_EQ(hero_loss(), c.damage);
        EXPECT_GT(hero_loss(), 0);
        // The monster's collider must be on again after the action, or the hero could no longer
        // hit it.
        EXPECT_TRUE(monster.coll->enabled());
    }
}

TEST_F(Behaviour, MovesEndAtTheirOwnDistance) {
    const struct {
        const char* verb;
        float from;
        const char* tuning;
        float to;
    } cases[] = {
        {"walk", 2, "", 0.96f},  // 31 frames of 0.0336
        {"walk", 1, "", 0.55f},    {"melee", 2, "enemy: {moveSpeed_b: 0}", 2},
        {"aim", 1.2f, "", 1.9f},   {"aim", 2.4f, "", 1.9f},
        {"blink", 0.3f, "", 1.9f},
    };
    for (const auto& c : cases) {
        clear_arena();
        const enemy& monster = place_monster({c.verb}, {0, c.from}, c.tuning);
        play_rounds();
        EXPECT_NEAR(range(monster), c.to, 0.05f) << c.verb << " from " << c.from;
    }
}

TEST_F(Behaviour, AWallAcrossTheLineSpoilsTheAim) {
    enemy& archer = place_monster({"aim"}, {0, 1.5f}, "enemy: {moveSpeed_b: 0}");
    play_rounds();
    EXPECT_EQ(archer.get<nse::verb_aimAtk>()->aimCount, 1);
    // The new wall stands between the archer at y = 1.5 and the hero at the origin. The aim
    // already built up is dropped to 0 instead of being kept for later.
    map::instance()->spawnBlock(map::BLOCKCODE_HARD, {11, 23}, true);
    play_rounds();
    EXPECT_EQ(archer.get<nse::verb_aimAtk>()->aimCount, 0);
    EXPECT_EQ(hero_loss(), 0);
}

TEST_F(Behaviour, LeavingTheZoneDodgesTheBlowWhichStillCounts) {
    enemy& monster = place_monster({"slam"}, {0.5f, 0}, "nse.verb_detectAtk#2: {coolTime: 2}");
    const detector& zone = *monster.object().get_below<detector>();
    EXPECT_FALSE(zone.visible());
    play_rounds();
    EXPECT_TRUE(zone.visible());
    // The hero leaves between warning and blow. The strike hits nothing, but it still counts as a
    // use and hides the zone again.
    the_hero().object().set_position({-1, 0, 0});
    play_rounds();
    EXPECT_EQ(hero_loss(), 0);
    EXPECT_EQ(monster.get<nse::verb>()->castCount, 1);
    EXPECT_FALSE(zone.visible());
}

TEST_F(Behaviour, AFanSpreadsEvenlyAboutItsDirection) {
    // Neighbouring lines are 25 degrees apart. An odd number has one line in the middle, an even
    // number straddles it at 12.5 on either side. The order alternates from the centre outwards,
    // and the check by index relies on it.
    const std::vector<float> fans[] = {{0, 25, -25}, {12.5f, -12.5f, 37.5f, -37.5f}};
    for (const std::vector<float>& angles : fans) {
        clear_arena();
        const std::string tuning = engine::format("nse.verb_fixShot:\n  multiShotNum: {0}", angles.size());
        const auto& fan = *place_monster({"fan"}, {0, 2}, tuning).get<nse::verb_fixShot>();
        play_rounds();
        ASSERT_EQ(fan.ar_display.size(), angles.size());
        for (size_t i = 0; i < angles.size(); ++i) {
            EXPECT_TRUE(fan.ar_display[i]->active());
            EXPECT_NEAR(signed_angle(fan.savedDir, fan.ar_display[i]->up().xy()), angles[i], 0.01f);
        }
    }
}

TEST_F(Behaviour, ARushCarriesTheMonsterDownItsLaneOnTheFloor) {
    enemy& monster = place_monster({"rush"}, {0, 1.9f});
    play_rounds();
    // The direction is fixed during the warning round, so the end of the lane, 1.6 from the start,
    // can be worked out before the rush takes place.
    const Vec2 end = Vec2{0, 1.9f} + normalized(monster.get<nse::verb_rushDmg>()->savedDir) * 1.6f;
    play_rounds();
    EXPECT_LT(distance(monster.position(), Vec3(end)), 0.1f);
}

TEST_F(Behaviour, MarkedSpotsAreStruckAndNeverOutliveTheirMonster) {
    enemy& monster =
        place_monster({"rain"}, {1, 0}, "nse.verb_multiAreaAtk: {shotNum: 4, readyTurn: 2, coolTime: 0}");
    play_rounds(2);
    // With no cool-down and two rounds of warning, four marks are added in each round and both
    // sets are on the floor together: 2 * 4 = 8.
    EXPECT_EQ(marks(), 8);
    // Moves the hero onto one of the marked spots, since the marks stay where they were put and do
    // not follow him.
    the_hero().object().set_position(monster.get<nse::verb_spots>()->ar_target.back());
    play_rounds();
    EXPECT_GE(hero_loss(), 10);
    EXPECT_EQ(marks(), 0);

    play_rounds();
    // Killing the monster outright must clear its marks too, as it will not get another turn to do
    // so.
    monster.forcedDeath();
    EXPECT_EQ(marks(), 0);

    clear_arena();
    place_monster({"burst"}, {1, 0});
    play_rounds();
    // Makes sure there are marks before the arena is cleared; otherwise the 0 below would prove
    // nothing.
    EXPECT_EQ(marks(), 5);
    clear_arena();
    EXPECT_EQ(marks(), 0);
}

TEST_F(Behaviour, SummonedMonstersJoinTheTurnsUpToTheUseLimit) {
    place_monster(
        {"summon"}, {1, 0},
        "nse.verb_multiRadialAtk#2: {pre_bullet: object/enemy/1/risen, coolTime: 0, maxCastCount: 1}");
    play_rounds(6);
    // Without a cool-down, six rounds would allow many more summons, so it is the limit of one use
    // that holds the total at 4. The summoner has no attack of its own, so the hero's loss shows
    // that the newcomers take turns.
    EXPECT_EQ(game::instance()->totalUnitN(), 4);
    EXPECT_GT(hero_loss(), 0);
}

TEST_F(Behaviour, HealsWaitForNeedAndAreBlockedByBlight) {
    enemy& monster =
        place_monster({"heal", "ward"}, {1, 0},
                      "enemy: {maxMagicalProtect_b: [3, 0]}\nnse.verb_heal: {coolTime: 0, maxCastCount: 0}");
    monster.set_hp(51);
    play_rounds();
    // At 51 the heal is held back, at 50 it is used and gives 30. The edge lies exactly between
    // these two values.
    EXPECT_EQ(monster.hp(), 51);

    monster.set_hp(50);
    monster.magicalProtect = 0;
    play_rounds();
    EXPECT_EQ(monster.hp(), 80);
    EXPECT_EQ(monster.magicalProtect, 0) << "of two equal ratings the first acts";
    play_rounds();
    // At 80 health the heal is no longer wanted, so the ward gets its turn and refills the shield.
    EXPECT_EQ(monster.magicalProtect, 3);

    monster.set_hp(10);
    monster.add_buff(*Template::load("object/buff/noHeal").get<buff>(), nullptr);
    play_rounds();
    EXPECT_EQ(monster.hp(), 10);
}

TEST_F(Behaviour, CoolDownsAndUseLimitsHoldItBack) {
    const struct {
        const char *verb, *tuning;
        // The use count expected after each round. A cool-down of 3 allows uses in rounds 1 and 4,
        // a score of -1 none at all, and a score of 999 overrides both the cool-down and the
        // limit. The swipe shows 0 first because its warning round is not yet a use.
        std::vector<int> uses;
    } cases[] = {
        {"melee", "nse.verb_moveAtk: {coolTime: 3}", {1, 1, 1, 2}},
        {"melee", "nse.verb_moveAtk: {maxCastCount: 2}", {1, 2, 2}},
        {"melee", "nse.verb_moveAtk: {b_aiScore: -1}", {0, 0}},
        {"melee", "nse.verb_moveAtk: {b_aiScore: 999, coolTime: 3, maxCastCount: 1}", {1, 2}},
        {"swipe", "nse.verb_detectAtk: {maxCastCount: 2}", {0, 1, 2, 2}},
    };
    for (const auto& c : cases) {
        clear_arena();
        const nse::verb& behaviour = *place_monster({c.verb}, {0.4f, 0}, c.tuning).get<nse::verb>();
        for (const int uses : c.uses) {
            play_rounds();
            EXPECT_EQ(behaviour.castCount, uses) << c.tuning;
        }
    }
}

TEST_F(Behaviour, ABodyExplodesAfterItsWarning) {
    place_monster({"deathBoom"}, {0.4f, 0}).forcedDeath();
    // Death alone does no damage; the blast waits for the next round, which gives the hero time to
    // get away.
    player().wait_seconds(0.5f);
    EXPECT_EQ(hero_loss(), 0);
    play_rounds();
    EXPECT_EQ(hero_loss(), 10);
}

TEST_F(Behaviour, OneKilledInTheMiddleOfItsActionStopsAndCostsNobodyATurn) {
    // The first blow of 10 comes back a hundredfold and kills the attacker with four of its five
    // blows still to come.
    the_hero().dmgReflection = 100;
    const enemy& doomed = place_monster({"melee"}, {0.4f, 0}, "nse.verb_moveAtk: {shotNum: 5}");
    const enemy& next = place_monster({"walk"}, {0, 2});
    play_rounds();
    // Time for the remaining blows to land if they had not been stopped; the loss would then be
    // more than 10.
    player().wait_seconds(2);
    EXPECT_TRUE(doomed.bl_death());
    EXPECT_FALSE(doomed.coll->enabled());
    EXPECT_EQ(hero_loss(), 10);
    // The dead monster's turn is passed on exactly once: the next monster acts a single time and
    // the hero gets his turn back.
    EXPECT_EQ(next.get<nse::verb>()->castCount, 1);
    EXPECT_TRUE(the_hero().bl_myTurn());
}

TEST_F(Behaviour, AFailingActionStillPassesTheTurn) {
    // Without a bullet template the attack fails partway. The round must still finish, with
    // exactly one error reported.
    place_monster({"melee"}, {0.4f, 0}, "nse.verb_moveAtk: {pre_bullet: null}");
    play_rounds();
    EXPECT_EQ(player().take_errors().size(), 1u);
}

}  // namespace
}  // namespace murko
