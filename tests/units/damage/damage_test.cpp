/*
 * Fires bullets, blasts, areas and effects in a small arena and checks whom they hurt, where they
 * end and how long they last. Each one is made from a template written on the spot, which takes a
 * base and changes only the fields that a test is about. Monsters begin with 100 health and most
 * hits take 10, so the health left tells the number of hits. References that turn empty show that
 * an object is gone.
 */
#include "engine/text/world_text.h"
#include "support/arena_fixture.h"
#include "units/damage/aoe.h"
#include "units/damage/boom.h"
#include "units/damage/bullet.h"
#include "units/effects/ef_text.h"

namespace murko {
namespace {

class Damage : public test::ArenaTest {
protected:
    template <class T>
    T& make(const std::string& base, const std::string& more, Vec2 at) {
        return *engine::instantiate(write_template("extends: object/bullet/" + base + "\n" + more), Vec3(at))
                    .get<T>();
    }
    /// Flies a bullet of 10 damage to the right from (0, 1), until its end.
    bullet& fly(const std::string& fields) {
        bullet& shot = make<bullet>("base", "bullet: {" + fields + "}", {0, 1});
        shot.setup({.amount = 10}, dmgObj::hurts_monsters, {1, 0}, nullptr);
        // Waits for the bullet's end with a limit, so one that never ends fails here. The bullet
        // can still be read at that point, and callers use its last position.
        player().wait_until([&] { return shot.bl_death(); }, "the bullet's end", 4);
        EXPECT_EQ(shot.object().tag(), "Finish");
        return shot;
    }
};

TEST_F(Damage, BulletsBounceStopOrPloughOnAtBlocks) {
    constexpr int rock = map::BLOCKCODE_ROCK, wall = map::BLOCKCODE_HARD;
    enum Ending { back, there, beyond };
    const struct {
        int block;
        const char* fields;
        Ending ending;
        bool stands;
    } cases[] = {
        {rock, "", back, false},
        {rock, "bl_reflection: false", there, false},
        {rock, "bl_canRushBlock: true", beyond, false},
        {rock, "affectDmg: false", back, true},
        {wall, "bl_canRushBlock: true", back, true},
        {wall, "bl_reflection: false", there, true},
        {wall, "bl_canRushBlock: true, bl_destroyHardBlock: true", beyond, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        clear_arena({{{15, 24}, c.block}});
        // The lifetime is fixed at 0.3 by giving the range equal ends, so where a bullet ends
        // depends on the block alone.
        const float x = fly(std::string("destroyTimeRange: [0.3, 0.3], ") + c.fields).position().x;
        // Below 0.5 it was thrown back, up to 1.2 it stopped at the block, and farther on it went
        // through.
        EXPECT_EQ(x < 0.5f ? back : x < 1.2f ? there : beyond, c.ending);
        // Whether the block survives is a matter apart from the bullet's path: with affectDmg off
        // the rock stands though the bullet bounces just the same.
        EXPECT_EQ(map::instance()->ar_mapData[15][24] == c.block, c.stands);
    }
}

TEST_F(Damage, APiercingBulletHurtsEachMonsterOnceUntilItIsUsedUp) {
    std::vector<Ref<enemy>> row;
    for (const float x : {0.5f, 1.0f, 1.5f}) row.emplace_back(place_monster({}, {x, 1}));
    fly("speed: 2, bl_canRushEnemy: true, bl_removeWhenHitUnit: true, hitEnemyCount: 2");
    // The bullet passes through two monsters, taking 10 from each once, and is used up before the
    // third.
    EXPECT_EQ(row[0]->hp(), 90);
    EXPECT_EQ(row[1]->hp(), 90);
    EXPECT_EQ(row[2]->hp(), 100);
}

// One bullet has no timer and another burns fuel. With a speed that shrinks with the fuel, its
// steps are 0.02 * (1 + 0.98 + ... + 0.02) = 0.02 * 25.5 = 0.51.
TEST_F(Damage, EveryBulletEnds) {
    fly("bl_destroyTimer: false");
    // Fifty steps that shrink from 0.02 to nothing.
    EXPECT_NEAR(fly("speed: 1, bl_fuel: true, bl_speedByFuel: true, reduceFuelPerTick: 0.02").position().x,
                0.51f, 0.01f);
    make<bullet>("direct", "", {});
    play_rounds();
}

TEST_F(Damage, BulletsCoverTheSameGroundAtThirtyFramesASecond) {
    for (const int rate : {60, 30}) {
        engine::time().target_frame_rate = rate;
        bullet& shot = make<bullet>("base", "bullet: {speed: 2}", {0, 1});
        shot.setup({}, dmgObj::hurts_monsters, {1, 0}, nullptr);
        // Half a second at either rate: 30 frames or 15. To reach 1.2 in both, the bullet has to
        // move 0.04 a frame at 60 and 0.08 at 30.
        player().step(rate / 2);
        EXPECT_NEAR(shot.position().x, 1.2f, 0.001f) << rate;
    }
}

TEST_F(Damage, ABlastHurtsItsTeamsVictimsThatItCanSee) {
    for (const int team : {dmgObj::hurts_monsters, dmgObj::hurts_hero, dmgObj::hurts_both}) {
        clear_arena({{{13, 20}, map::BLOCKCODE_HARD}});
        // At 0.7 from the blast this monster is within the radius of 1, but the hard block stands
        // between. The exposed one is about 0.81 away with a clear view, and the far one is beyond
        // the radius.
        const enemy& sheltered = place_monster({}, {0.8f, 0});
        const enemy& exposed = place_monster({}, {0, 0.8f});
        const enemy& far = place_monster({}, {0, -1.3f});
        make<boom>("boom", "boom: {radius: 1}", {0.1f, 0}).setup({.amount = 10}, team);
        play_rounds();
        EXPECT_EQ(exposed.hp(), team == dmgObj::hurts_hero ? 100 : 90);
        EXPECT_EQ(hero_loss(), team == dmgObj::hurts_monsters ? 0 : 10);
        // Neither may lose anything, whichever team the blast is for, so together they keep 200.
        EXPECT_EQ(sheltered.hp() + far.hp(), 200);
    }
}

TEST_F(Damage, AnAreaWaitsOneActionAndThenActsItsTurns) {
    const enemy& monster = place_monster({}, {1, 0});
    const Ref<aoe> area = make<aoe>("aoe", "", {1.2f, 0});
    area->setup({.amount = 10}, dmgObj::hurts_monsters, 2);
    // The first action only gets the area going and leaves 100. The two turns given to setup then
    // take 10 each, and after the last one the area is gone.
    for (const int hp : {100, 90, 80}) {
        ASSERT_TRUE(area);
        area->object().send("action");
        EXPECT_EQ(monster.hp(), hp);
    }
    EXPECT_FALSE(area);
}

TEST_F(Damage, AFloatingTextRisesFadesAndGoes) {
    const Ref<ef_text> text = engine::instantiate(Template::load("ef/text")).get<ef_text>();
    text->move_speed = 0.5f;
    text->setup("12", Color::red, 0.75f);
    player().step(60);
    // After 60 frames, one second, a speed of 0.5 has carried the text 0.5 along negative z, and
    // half of its colour is left.
    EXPECT_NEAR(text->position().z, -0.5f, 0.02f);
    EXPECT_NEAR(text->tm_p->color.a, 0.5f, 0.02f);
    player().step(62);
    EXPECT_FALSE(text);
}

TEST_F(Damage, EffectsKeepTheirTimes) {
    const auto show = [this](const char* yaml) {
        return Ref<Object>(engine::instantiate(write_template(yaml)));
    };
    const Ref<Object> brief = show("ef: {destroyTime: 0.5}"), lasting = show("ef: {timeDestroy: false}");
    const Ref<Object> reused = show("ef_active: {destroyTime: 0.5}");
    const Ref<Object> sliding = show("ef_move_time: {time: 0.5, tpos: [2, 0, 0]}");
    player().step(16);
    // Half of the 0.5 seconds has passed, so the object is halfway to x = 2. At the end it must
    // stand at exactly 2 and not beyond.
    EXPECT_NEAR(sliding->position().x, 1, 0.01f);
    player().step(60);
    EXPECT_FALSE(brief);
    EXPECT_TRUE(lasting);
    EXPECT_EQ(sliding->position().x, 2);
    // This effect is switched off rather than destroyed, so it can be shown again, and its time
    // then has to start anew.
    EXPECT_FALSE(reused->active());
    reused->set_active(true);
    player().step(40);
    EXPECT_FALSE(reused->active());
}

}  // namespace
}  // namespace murko
