#include <gmock/gmock.h>

#include <functional>

#include "engine/draw/tile_map.h"
#include "engine/nav/nav_grid.h"
#include "engine/storage/storage.h"
#include "record/core.h"
#include "support/held_frames.h"
#include "support/run_fixture.h"
#include "ui/common/ui_manager.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

class RunControl : public test::RunTest {
protected:
    static Ref<game> run() { return game::instance(); }

    std::vector<float> timeScales(int frames) {
        std::vector<float> scales;
        while (frames-- > 0) {
            player().step();
            scales.push_back(engine::time().scale);
        }
        return scales;
    }

    /// Ends the hero's turn, and lists whose turns follow until it is the hero's again.
    std::vector<int> playRound() {
        std::vector<int> turns;
        const Ref<Object> listener = &Object::create("listener");
        game::OnTurnChanged.add(*listener, [&] { turns.push_back(run()->turnN); });
        hero::instance()->endTurn();
        player().wait_until([&] { return !turns.empty() && turns.back() == 0; }, "the hero's turn");
        listener->destroy();
        return turns;
    }

    /// The floor's blocks, tiles, fog and items, where they stand and whence they were copied.
    /// The wall tile of the tile set that the run's floors are built with.
    static Template wallTile() {
        return engine::Tile::load("tileset/" + core::data->conceptCode + "/hard").object;
    }

    static std::vector<std::string> floorAsSeen() {
        std::vector<std::string> lines;
        const auto list = [&](const Object& object) {
            const Vec3 at = object.position();
            lines.push_back(engine::format("{0} {1} {2} {3} {4} {5}", object.path(), object.source().path(),
                                           object.active(), at.x, at.y, object.child_count()));
        };
        const Ref<map> floor = map::instance();
        for (const Object* root : {&*floor->box_block, &floor->tilemap_block->object(), &*floor->box_veil}) {
            for (const Object* object : root->tree(engine::Search::all)) list(*object);
        }
        // Only where they stand: what they hold moves as they breathe.
        for (const Object* box : {&*floor->box_item, &*floor->box_enemy}) {
            for (const Object* placed : box->children()) list(*placed);
        }
        return lines;
    }
};

TEST_F(RunControl, TheTurnGoesRoundTheLivingAndBackToTheHero) {
    start_run();
    ASSERT_EQ(run()->totalUnitN(), 9);
    run()->ar_turnUnit[2]->destroy();
    run()->ar_turnUnit[8]->get<enemy>()->set_bl_death(true);
    EXPECT_THAT(playRound(), testing::ElementsAre(1, 3, 4, 5, 6, 7, 0));
    EXPECT_TRUE(hero::instance()->canControl());
}

TEST_F(RunControl, TheTurnWaitsForBulletsAndAFreezeAndThenPassesOnce) {
    start_run();
    build_bare_floor(open_floor());
    int cycles = 0;
    game::OnTurnCycle.add(*run(), [&] { ++cycles; });
    Object& bullet = Object::create("arrow");
    bullet.set_tag("bullet");
    run()->tryNextTurn();
    player().step(10);
    run()->tryNextTurn();
    run()->turnFreezeByFrame(10);
    bullet.set_tag("Finish");
    player().step(9);
    EXPECT_EQ(cycles, 0);
    player().step(10);
    EXPECT_EQ(cycles, 1);
    game::OnTurnCycle.remove(*run());
}

TEST_F(RunControl, SlowMotionEasesOutAndGivesWayToMenusAndPauses) {
    start_run();
    run()->startSlowMotion(20, 0.3f);
    EXPECT_THAT(timeScales(16), testing::Each(0.3f));
    run()->menuTimeScale = 0.1f;
    EXPECT_THAT(timeScales(9), testing::Each(0.1f));
    run()->bl_pause = true;
    EXPECT_THAT(timeScales(9), testing::Each(0.0f));
    run()->bl_pause = false;
    run()->menuTimeScale.reset();
    EXPECT_THAT(timeScales(6),
                testing::Pointwise(testing::FloatNear(1e-5f), {0.44f, 0.58f, 0.72f, 0.86f, 1.0f, 1.0f}));
}

TEST_F(RunControl, TheHeroOpensEveryFloorOfTheAct) {
    start_run();
    std::string kinds;
    while (!game::bl_lastFloor()) {
        run()->stageClear();
        player().step(10);
        EXPECT_EQ(run()->turnN, 0);
        EXPECT_TRUE(hero::instance()->tr_skin_anchor->active());
        EXPECT_EQ(game::bl_bossAlive(), game::bl_bossFloor());
        kinds += engine::enum_name(core::data->type)[0];
        game::set_bossIsDeathSave(true);
        engine::prefs().set("noAds", 1);
    }
    EXPECT_EQ(kinds, "nncbnnncbnnncb");
    EXPECT_EQ(core::reward_accountExp(), 700);
    EXPECT_EQ(core::recordRealFloor(), 15);
}

// The frame that builds the next floor leaves the last floor's picture up, and the next shows the new one.
TEST_F(RunControl, AFloorChangeHoldsThePictureOfItsOwnFrameAlone) {
    start_run();
    auto& frames = player().app().system<test::HeldFrames>();
    frames.watch(&game::offsetCurrentFloor);
    for (int change = 0; change < 2; ++change) {
        player().step(30);
        ui_manager::open("nextFloor");
        player().tap("bt_go");
    }
    player().step(30);
    EXPECT_EQ(frames.changed.size(), 2U);
    EXPECT_EQ(frames.held, frames.changed);
}

// It stops the doors for a frame but not the run: the first frame that draws the run has its first floor.
TEST_F(RunControl, ARunsFirstFrameHoldsTheDoorsPictureAndTheNextDrawsTheFirstFloor) {
    int floorBlocks = -1;
    start_run({}, {.prepare = [&](engine::Application& app) {
                  auto& frames = app.system<test::HeldFrames>();
                  frames.watch([] { return engine::app().scene_name() == "game"; });
                  frames.each_drawing = [&] {
                      if (engine::app().scene_name() == "game" && floorBlocks < 0)
                          floorBlocks = map::instance()->box_block->child_count();
                  };
              }});
    const auto& frames = player().app().system<test::HeldFrames>();
    EXPECT_EQ(frames.changed.size(), 1U);
    EXPECT_EQ(frames.held, frames.changed);
    EXPECT_GT(floorBlocks, 0);
}

TEST_F(RunControl, TheHeroOpensAFloorThatIsEnteredWhileTheTurnIsPassing) {
    start_run();
    for (int delay = 0; delay < 5; ++delay) {
        game::set_offsetCurrentFloor(1);
        hero::instance()->endTurn();
        player().step(delay);
        run()->stageClear();
        for (int frame = 0; frame < 90; ++frame) {
            player().step();
            ASSERT_EQ(run()->turnN, 0) << delay << " frames after its last turn";
        }
        ASSERT_TRUE(hero::instance()->canControl());
    }
}

// A floor's blocks, tiles, furniture and monsters are copied ahead, over the frames before the stairs: for a
// camp and a boss floor the blocks of their one layout (736 walls and 6 rocks, 368 and 12), with their
// barrels; for a normal floor first what all nine layouts hold, then what eight of them do and so on, up to
// the 466 blocks of the largest: all of the eight levels below the most (251 walls, 123 rocks, 8 doors and
// the stairs), and of the last the walls up to 310 and 23 more rocks. Past a boss, the monsters of the act's
// next third. The floor that a seed builds from them must be the one it builds by copying at once.
TEST_F(RunControl, AFloorBuiltFromCopiesMadeAheadIsTheFloorCopiedAtOnce) {
    const struct {
        const char* kind;
        int from;  ///< the floor before it
        size_t walls, rocks, barrels;
        std::vector<const char*> monsters;  ///< three of each
    } cases[] = {
        {"normal", 2, 310, 146, 60, {"mon0", "mon1", "mon2"}},
        {"the first camp", 3, 736, 6, 12, {}},
        {"the first boss floor", 4, 368, 12, 60, {}},
        {"past the first boss", 5, 310, 146, 60, {"mon1", "mon2", "mon3"}},
    };
    for (const auto& floor : cases) {
        SCOPED_TRACE(floor.kind);
        start_run();
        engine::prefs().set("noAds", 1);  // an advertisement holds the game still
        const auto buildNext = [&](bool madeAhead) {
            game::set_offsetCurrentFloor(floor.from - 1);
            run()->stageClear();
            player().step(120);
            const Ref<map> built = map::instance();
            EXPECT_EQ(engine::spare_count(built->ar_pre_block.at(map::BLOCKCODE_HARD)), floor.walls);
            EXPECT_EQ(engine::spare_count(wallTile()), floor.walls);  // of the act's own tile set
            EXPECT_EQ(engine::spare_count(built->ar_pre_block.at(map::BLOCKCODE_ROCK)), floor.rocks);
            EXPECT_EQ(engine::spare_count(built->pre_barrel), floor.barrels);
            for (const char* monster : floor.monsters) {
                EXPECT_EQ(engine::spare_count(Template::load("object/enemy/1/mon/" + std::string(monster))),
                          3u)
                    << monster;
            }
            if (!madeAhead) engine::discard_spares();
            engine::rng().seed(11);
            run()->stageClear();
            player().step();  // for the old floor to leave
            return floorAsSeen();
        };
        const std::vector<std::string> ahead = buildNext(true);
        EXPECT_GT(ahead.size(), 300u);
        EXPECT_EQ(buildNext(false), ahead);
        EXPECT_EQ(buildNext(true), ahead);
    }
}

// The first floor's are copied behind the run's loading screen, and its first frame takes them: its blocks
// and tiles chosen among the layouts as for a later normal floor (146 rocks, not the 248 of the rockiest),
// veils, stairs, traps, pickups and ambience, for the act's three first kinds of monster three of each, and
// the hero's starting skills.
TEST_F(RunControl, TheFirstFloorBuiltFromCopiesMadeWhileLoadingIsTheFloorCopiedAtOnce) {
    const auto enterFirstFloor = [&](bool madeAhead) {
        size_t walls = 0;
        engine::app().scene_loaded.add(engine::app(), [&](const std::string& scene) {
            if (scene != "game") return;
            walls = std::min(engine::spare_count(map::instance()->ar_pre_block.at(map::BLOCKCODE_HARD)),
                             engine::spare_count(wallTile()));
            EXPECT_EQ(engine::spare_count(map::instance()->ar_pre_block.at(map::BLOCKCODE_ROCK)), 146u);
            EXPECT_EQ(engine::spare_count(map::instance()->pre_veil), 25u * 43);
            EXPECT_EQ(engine::spare_count(map::instance()->pre_entrance), 1u);
            EXPECT_EQ(engine::spare_count(map::instance()->pre_trap_spear), size_t{map::trapsPerFloor});
            EXPECT_EQ(engine::spare_count(map::instance()->pre_chest), 1u);
            EXPECT_EQ(engine::spare_count(Template::load("tileset/1/ambience")), 1u);
            for (const Template& skill : hero::instance()->ar_baseSkill)
                EXPECT_GE(engine::spare_count(skill), 1u) << skill.path();
            for (const char* monster :
                 {"object/enemy/1/mon/mon0", "object/enemy/1/mon/mon1", "object/enemy/1/mon/mon2"})
                EXPECT_EQ(engine::spare_count(Template::load(monster)), 3u) << monster;
            if (!madeAhead) engine::discard_spares();
            engine::rng().seed(11);
        });
        test::enter_run(player());
        engine::app().scene_loaded.remove(engine::app());
        EXPECT_GT(walls, 100u);
        EXPECT_EQ(map::instance()->box_veil->child_count(), 25 * 43);
        std::vector<std::string> floor = floorAsSeen();
        run()->exitToLobby();
        player().wait_until([] { return engine::app().scene_name() == "lobby"; }, "the lobby");
        return floor;
    };
    start({.scene = "lobby"});
    const std::vector<std::string> ahead = enterFirstFloor(true);
    EXPECT_GT(ahead.size(), 300u);
    EXPECT_EQ(enterFirstFloor(false), ahead);
    EXPECT_EQ(enterFirstFloor(true), ahead);
}

// What the furnishing always places is copied ahead of the next floor, with the act's own ambience, though
// the floor before it was the sewer, which has an ambience of its own, or a continued one, which placed
// nothing.
TEST_F(RunControl, TheNextFloorsFurnitureAndAmbienceAreCopiedAheadWhateverTheFloorBefore) {
    const struct {
        const char* before;
        std::function<void()> reach;
        size_t barrels, hearts;  ///< for the camp after the sewer, for a normal floor after the first
    } cases[] = {
        {"the sewer", [&] { run()->moveToSpecialFloor(3, "sewer", floor_type::sewer, "sewer"); }, 12, 0},
        {"a continued normal floor",
         [&] {
             game::set_offsetCurrentFloor(0);
             run()->stageClear();  // which saves the first floor
             player().step();
             player().kill_and_restart();
             test::continue_run(player());
         },
         60, 1},
    };
    for (const auto& floor : cases) {
        SCOPED_TRACE(floor.before);
        start_run();
        floor.reach();
        player().step(120);
        const Ref<map> built = map::instance();
        EXPECT_EQ(engine::spare_count(built->pre_barrel), floor.barrels);
        EXPECT_EQ(engine::spare_count(built->pre_heart), floor.hearts);
        EXPECT_EQ(engine::spare_count(built->pre_energy), floor.hearts);
        EXPECT_EQ(engine::spare_count(built->pre_entrance), 1u);
        EXPECT_EQ(engine::spare_count(Template::load("tileset/1/ambience")), 1u);
        EXPECT_EQ(engine::spare_count(Template::load("tileset/sewer/ambience")), 0u);
    }
}

// The ground that the monsters walk is scanned when the first way on a new floor is asked for, not in the
// floor change: whatever comes between, a rock broken among it, they find the ways that a scan at once gives.
TEST_F(RunControl, TheGroundScannedAfterAFloorChangeIsTheGroundScannedAtOnce) {
    const auto ground = [&](bool atOnce, bool breakRock, int framesBefore) {
        start_run();
        engine::prefs().set("noAds", 1);
        map::instance()->Astar->blocked({});  // the floor before is scanned
        game::set_offsetCurrentFloor(1);
        engine::rng().seed(11);
        run()->stageClear();
        const Ref<map> floor = map::instance();
        if (atOnce) floor->scanAstar();
        if (breakRock) {
            const std::vector<Cell> rocks = floor->getRandomCellsByCode({map::BLOCKCODE_ROCK}, false);
            EXPECT_FALSE(rocks.empty());
            if (!rocks.empty()) floor->removeBlock(rocks.front(), true, true);
        }
        player().step(framesBefore);
        std::vector<std::string> seen;  // the blocked cells, then each monster's way to the hero
        engine::NavGrid& grid = *floor->Astar;
        for (int x = 0; x < grid.cells.x; ++x) {
            for (int y = 0; y < grid.cells.y; ++y) {
                if (grid.blocked({x, y})) seen.push_back(engine::format("{0},{1}", x, y));
            }
        }
        const Vec2 to = hero::instance()->position().xy();
        for (const Object* monster : engine::find_all_with_tag("enemy")) {
            std::string way = monster->path() + ":";
            for (const Vec2 at : grid.find_path(monster->position().xy(), to))
                way += engine::format(" {0},{1}", at.x, at.y);
            seen.push_back(way);
        }
        return seen;
    };
    for (const bool breakRock : {false, true}) {
        for (const int framesBefore : {0, 1, 3}) {
            SCOPED_TRACE(
                engine::format("{0}, {1} frames", breakRock ? "a rock broken" : "nothing", framesBefore));
            const std::vector<std::string> atOnce = ground(true, breakRock, framesBefore);
            EXPECT_GT(atOnce.size(), 200u);
            EXPECT_EQ(ground(false, breakRock, framesBefore), atOnce);
        }
    }
}

TEST_F(RunControl, TheFloorJumpKeepsToWhatExists) {
    start_run();
    run()->moveToFloor(0);
    run()->moveToFloor(31);
    EXPECT_EQ(game::offsetCurrentFloor(), 1);
    run()->moveToFloor(30);
    EXPECT_EQ(run()->ar_turnUnit.at(1)->source().path(), "object/enemy/1/boss2");
    EXPECT_EQ(map::instance()->ar_pre_enemy.back().path(), "object/enemy/1/mon/mon4");
}

TEST_F(RunControl, AContinuedRunHasTheNewFloorAndNothingOfTheOld) {
    start_run();
    run()->set_coin(120'000);
    run()->stageClear();
    const map::grid codes = map::instance()->ar_mapData;
    player().step();
    const int items = map::instance()->box_item->child_count();

    // Only the save made by the floor change is on the disk.
    player().kill_and_restart();
    test::continue_run(player());
    EXPECT_EQ(game::offsetCurrentFloor(), 2);
    EXPECT_EQ(run()->coin(), 99'999);
    EXPECT_EQ(map::instance()->ar_mapData, codes);
    EXPECT_EQ(map::instance()->box_item->child_count(), items);
    EXPECT_FALSE(storyCut::instance()->isActive());
    EXPECT_THAT(playRound(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 0));

    run()->moveToFloor(2);
    EXPECT_EQ(run()->totalUnitN(), 9) << "the same floor number, built anew, is furnished";
}

TEST_F(RunControl, ABossFightThatWasLeftCanBeEnteredAgain) {
    start_run();
    run()->moveToFloor(5);
    player().step(2);
    map::instance()->checkVeil(layout::cellsOf(map::instance()->ar_mapData, map::BLOCKCODE_BOSS).at(0),
                               false);
    ASSERT_TRUE(game::bl_bossFighting());
    test::restart_and_continue(player());
    EXPECT_TRUE(game::bl_bossAlive());
    EXPECT_FALSE(game::bl_bossFighting()) << "the boss door does not open during a fight";
}

TEST_F(RunControl, OnlyClearingTheFurthestStageOpensTheNext) {
    using Stage = std::array<int, 3>;
    const struct {
        Stage furthest, cleared, after;
    } cases[] = {{{1, 0, 1}, {1, 0, 1}, {1, 0, 2}},
                 {{1, 0, 3}, {1, 0, 3}, {1, 1, 1}},
                 {{1, 2, 3}, {1, 2, 3}, {2, 0, 1}},
                 {{1, 1, 2}, {1, 0, 2}, {1, 1, 2}}};
    start_run();
    const Ref<core> record = core::instance();
    for (const auto& c : cases) {
        record->set_accountLastWorld(c.furthest[0]);
        record->set_accountLastDifficult(c.furthest[1]);
        record->set_accountLastAct(c.furthest[2]);
        *core::data = {
            .currentAct = c.cleared[2], .currentDifficult = c.cleared[1], .currentWorld = c.cleared[0]};
        run()->actClear();
        EXPECT_EQ(
            (Stage{record->accountLastWorld(), record->accountLastDifficult(), record->accountLastAct()}),
            c.after);
        EXPECT_TRUE(storyCut::instance()->isActive());
        storyCut::instance()->next();
    }
}

TEST_F(RunControl, TheIntroPlaysOnceForEachHero) {
    start_run();
    for (const auto& [heroCode, plays] : {std::pair{1, false}, {0, true}}) {
        run()->exitToLobby();
        player().wait_until([] { return engine::app().scene_name() == "lobby"; }, "the lobby");
        core::instance()->selectHero(heroCode);
        core::instance()->startGame();
        test::wait_for_floor(player());
        EXPECT_EQ(storyCut::instance()->isActive(), plays);
    }
}

TEST_F(RunControl, APauseSavesAndOpensTheOptionsExceptInACamp) {
    start_run();
    player().pause();
    EXPECT_TRUE(core::canContinue());
    EXPECT_TRUE(ui_manager::isOpen("option"));
    EXPECT_THAT(timeScales(3), testing::Each(0.1f));

    ui_manager::close("option");
    game::set_offsetCurrentFloor(4);
    player().pause();
    EXPECT_FALSE(ui_manager::isOpen("option"));
}

TEST_F(RunControl, GoldSettledByAPauseAfterDeathIsNotPaidAgain) {
    start_run();
    const int before = core::instance()->coin();
    run()->set_coin(300);
    hero::instance()->set_bl_death(true);
    player().pause();
    EXPECT_EQ(core::instance()->coin(), before + 300);
    EXPECT_FALSE(core::canContinue());

    run()->set_coin(run()->coin() + 20);
    run()->exitToLobby();
    EXPECT_EQ(core::instance()->coin(), before + 320);
}

}  // namespace
}  // namespace murko
