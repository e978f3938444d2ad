/*
 * Fires the hero and checks the flight: its length, its independence of the frame rate, and what
 * blocks, monsters and pickups do to it. Most tests go through fly, which starts a shot, steps
 * frames until the fuel is gone and returns the position after each one. The last test skips the
 * frames and calls tickPhysics directly, so that it can afford ten thousand shots. A shot spends
 * the turn, so tests that fire several through frames wait for the hero's turn in between.
 */
#include "engine/content/resources.h"
#include "engine/content/type.h"
#include "engine/physics/physics.h"
#include "run/gameUtil.h"
#include "support/hero_fixture.h"

namespace murko {
namespace {

struct use_counter : Component {
    static void describe(Type<use_counter>& type) {
        type.message("use", [](use_counter& self) { ++self.uses; });
    }
    int uses = 0;
};
ENGINE_COMPONENT(use_counter);

class HeroShot : public test::HeroTest {
protected:
    /// The hero's place after each frame of the shot.
    std::vector<Vec2> fly(Vec2 direction, float fuel) {
        std::vector<Vec2> path;
        me().startShot(direction, fuel);
        // The limit of 500 frames keeps a shot whose fuel never runs out from hanging the test. If
        // the shot does not start at all, the path stays empty, so callers may use back() only
        // when a flight is certain.
        while (me().fuel() > 0 && path.size() < 500) {
            player().step();
            path.push_back(me().position().xy());
        }
        return path;
    }

    static map::grid with_block(Cell cell, int code) {
        map::grid codes = open_floor();
        layout::at(codes, cell) = code;
        return codes;
    }
};

TEST_F(HeroShot, AFullTankLastsAHundredStepsAndGlidesOut) {
    start_plain();
    me().object().set_position({0, -3, 0});
    const std::vector<Vec2> path = fly({0, 1}, 1);
    // A fuel of 1 lasts 100 steps: 80 at 0.06, then 20 that slow down evenly. The 91st step is
    // halfway through the glide, at 0.03. The glide adds 0.06 * (20 + 19 + ... + 1) / 20 = 0.63,
    // so the hero ends at -3 + 4.8 + 0.63 = 2.43.
    ASSERT_EQ(path.size(), 100U);
    EXPECT_NEAR(path[50].y - path[49].y, 0.06f, 1e-4f);
    EXPECT_NEAR(path[90].y - path[89].y, 0.03f, 1e-4f);
    EXPECT_NEAR(path.back().y, -3 + 80 * 0.06f + 0.63f, 1e-3f);
    EXPECT_EQ(me().stemina(), 29);
    EXPECT_FALSE(me().canControl());
    wait_for_my_turn();
}

TEST_F(HeroShot, TakesTheSamePathAt30And60FramesASecond) {
    const auto paths = [this](int fps) {
        start_plain(open_floor(), {.fps = fps});
        build_bare_floor(layout::load("map/normal/0"));
        std::vector<std::vector<Vec2>> shots;
        for (const Vec2 direction : {Vec2{0.8f, 0.6f}, Vec2{-0.28f, 0.96f}, Vec2{0.6f, -0.8f}}) {
            shots.push_back(fly(direction, 1));
            // At least two bounces per shot, so that the comparison covers collisions and not just
            // straight flight. Each shot starts where the last one ended, which carries any drift
            // forward.
            EXPECT_GT(me().hitBlockEvent_count, 1);
            wait_for_my_turn();
        }
        return shots;
    };
    const auto smooth = paths(60), thrifty = paths(30);
    for (size_t shot = 0; shot < smooth.size(); ++shot) {
        // Physics takes the same 100 steps at both rates, two per frame at 30. Frame 0 of the slow
        // run thus matches frame 1 of the fast one, and frame 49 matches frame 99. The positions
        // must be exactly equal, not merely close.
        ASSERT_EQ(thrifty[shot].size(), 50U);
        for (size_t frame = 0; frame < 50; ++frame)
            ASSERT_EQ(thrifty[shot][frame], smooth[shot][frame * 2 + 1]);
    }
}

TEST_F(HeroShot, EachKindOfBlockAnswersInItsOwnWay) {
    const struct {
        const char* name;
        int code;
        bool rush, burning;
        // Here bounces means that the first shot ends below the block, and stays means that a
        // second shot is turned back too, so the block survived the first.
        bool bounces, stays;
        int hits;
    } cases[] = {
        {"rock", map::BLOCKCODE_ROCK, false, false, true, false, 1},
        {"rock, rushing", map::BLOCKCODE_ROCK, true, false, false, false, 1},
        {"rock, burning", map::BLOCKCODE_ROCK, false, true, false, false, 1},
        {"wall, rushing", map::BLOCKCODE_HARD, true, false, true, true, 1},
        {"door", map::BLOCKCODE_DOOR, false, false, false, false, 0},
    };
    start_plain();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build_bare_floor(with_block({11, 22}, c.code));
        me().bl_rush_oneTime = c.rush;
        me().deathFireMode(c.burning);
        const Vec2 end = fly({0, 1}, 0.3f).back();
        EXPECT_EQ(end.y < 0.3f, c.bounces);
        EXPECT_EQ(me().hitBlockEvent_count, c.hits);
        // The one-time rush is gone after the shot whether it broke something or not, so the
        // second shot below flies without it.
        EXPECT_FALSE(me().bl_rush_oneTime);
        wait_for_my_turn();

        // Back to the start for a second shot at the same cell, which shows whether the block is
        // still there.
        me().object().set_position({});
        EXPECT_EQ(fly({0, 1}, 0.3f).back().y < 0.3f, c.stays);
        wait_for_my_turn();
    }
}

TEST_F(HeroShot, BareFistsHurtForTheFirstSevenHitsOnly) {
    // A hard block below the hero and the monster above him form a narrow shaft, so one long shot
    // bounces between them and hits many times.
    start_plain(with_block({11, 19}, map::BLOCKCODE_HARD));
    enemy& dummy = add_dummy({11, 22});
    player().step(2);
    const int before = dummy.hp();
    fly({0, 1}, 0.25f);
    ASSERT_EQ(me().hitEnemyEvent_count, 1);
    EXPECT_EQ(before - dummy.hp(), 7);
    wait_for_my_turn();

    me().startShot({0, 1}, 2);
    player().wait_until([] { return me().hitEnemyEvent_count == 7; }, "seven hits");
    // One more frame before reading, so that the seventh blow is counted in the reference value.
    // The eighth and ninth must then take nothing.
    player().step();
    const int afterSeven = dummy.hp();
    player().wait_until([] { return me().hitEnemyEvent_count == 9; }, "two more");
    EXPECT_EQ(dummy.hp(), afterSeven);
}

TEST_F(HeroShot, AnAimedShotCostsStaminaAndTheTurnButGoesNowhere) {
    start_plain();
    me().bl_aimMode = true;
    // In aim mode the shot gets no fuel, so fly never enters its loop and returns an empty path.
    // The turn and one point of stamina are spent all the same.
    EXPECT_TRUE(fly({1, 0}, 1).empty());
    EXPECT_FALSE(me().canControl());
    wait_for_my_turn();
    EXPECT_EQ(me().position(), Vec3{});
    EXPECT_EQ(me().stemina(), 29);
    EXPECT_FALSE(me().bl_aimMode);
}

TEST_F(HeroShot, APickupIsOfferedOnceATurn) {
    start_plain();
    engine::resources().add_file("test/spring.yaml",
                                 "{tag: item, layer: 11, CircleCollider: {radius: 0.05}, use_counter: {}}");
    const auto* spring = engine::instantiate(Template::load("test/spring"), {0, 4.5f, 0}).get<use_counter>();
    for (const int uses : {1, 2}) {
        me().object().set_position({0, 4, 0});
        // Ending below the starting height shows that the hero turned back after reaching the
        // spring, yet the count rises by only one. The second round expects 2, so the pickup is
        // available again on the next turn.
        EXPECT_LT(fly({0, 1}, 0.6f).back().y, 4);
        EXPECT_EQ(spring->uses, uses);
        wait_for_my_turn();
    }
}

TEST_F(HeroShot, APauseHoldsTheShotWhereItIs) {
    start_plain();
    me().startShot({0, 1}, 1);
    game::instance()->bl_pause = true;
    player().step(3);
    enemy& dummy = add_dummy({11, 22});
    // Puts the hero right on top of the monster in mid-shot. Any collision handling that ran
    // during the pause would register a hit here.
    me().object().set_position(dummy.position());
    player().step(10);
    EXPECT_EQ(me().hitEnemyEvent_count, 0);
}

TEST_F(HeroShot, TenThousandRandomShotsAllEndInsideTheFrame) {
    start_plain();
    game::instance()->bl_debug_immortal = true;
    // The last has no outer wall, as when it has been blown away.
    std::vector<map::grid> layouts;
    for (const char* name : {"normal/0", "normal/1", "normal/2", "normal/3", "normal/4", "normal/5",
                             "normal/6", "normal/7", "normal/8"}) {
        layouts.push_back(layout::load(std::string("map/") + name));
    }
    layouts.push_back(open_floor());

    // The fixed seed gives the same sequence of random numbers on each run, so a failing floor and
    // shot can be repeated.
    engine::Random dice(5);
    const Vec2 frame{11.5f * map::sx, 20.5f * map::sy};
    int jams = 0;
    for (size_t floor = 0; floor < 100; ++floor) {
        // Ten layouts are cycled over 100 floors, so each is used ten times.
        map::instance()->loadMapDetail(layouts[floor % layouts.size()], floor_type::normal, "", false);
        for (int shot = 0; shot < 100; ++shot) {
            // The remainders mix the three modifiers: every fourth shot is sped up, every fifth
            // passes through monsters and every seventh rushes. Shot 0 has all three at once.
            me().buff_moveSpeed = shot % 4 == 0 ? dice.real(1, 2) : 1;
            me().canPassEnemy = shot % 5 == 0;
            me().bl_rush_oneTime = shot % 7 == 0;
            me().startShot(rotated(Vec2{1, 0}, dice.real(0, 360)), dice.real(0.08f, 1));
            bool jammed = false;
            for (int steps = 0; me().fuel() > 0; ++steps) {
                // Fuel is at most 1, which is worth 100 steps, so reaching step 100 means that the
                // shot is not ending.
                ASSERT_LT(steps, 100) << "floor " << floor << ", shot " << shot;
                me().tickPhysics();
                // A ray of length zero asks whether the hero's centre is inside a block. A shot
                // counts as one jam however many steps it spends there.
                jammed |=
                    bool(engine::physics().raycast(me().position().xy(), {0, 1}, 0, gameUtil::layer_block));
            }
            jams += jammed;
            const Vec2 end = me().position().xy();
            ASSERT_TRUE(std::abs(end.x) < frame.x + 0.1f && std::abs(end.y) < frame.y + 0.1f)
                << end << " on floor " << floor << ", shot " << shot;
        }
        player().wait_seconds(1);
    }
    // A bounce into a corner now and then ends inside the wall, which the hero then passes through.
    EXPECT_LT(jams, 50);
    // Puts the count in the test report, so that a slow rise shows up before the limit is reached.
    RecordProperty("shots_that_jammed", jams);
}

}  // namespace
}  // namespace murko
