/*
 * Plays floors inside a run and checks what stands on them: sight and veils, shadows, block
 * damage, the boss door, furnishing and drops. A test usually builds a grid of codes, indexed
 * [x][y], into the shared map, acts on blocks or the hero, and steps frames where work is deferred
 * or spread over them. It then reads back codes, tiles, colliders or placed copies, which are
 * separate records of the same cell and can disagree.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/mesh.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "record/core.h"
#include "run/floor/block.h"
#include "run/floor/veil.h"
#include "run/gameUtil.h"
#include "support/run_fixture.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

// Holds the map of a started run and looks at a cell through its block, its tile or its collider.
class Floor : public test::RunTest {
protected:
    void SetUp() override {
        start_run();
        floor = map::instance();
    }

    /// A wall right across row 25, with `gap` at (11, 25).
    static map::grid divided(int gap) {
        map::grid codes = open_floor();
        for (auto& column : codes) column[25] = map::BLOCKCODE_HARD;
        codes[11][25] = gap;
        return codes;
    }

    block& blockAt(Cell cell) const { return *floor->blockAt(cell)->get<block>(); }
    // The tilemap counts from the middle of the grid: cell (11, 20) is its (0, 0), so (11, 25)
    // lies at (0, 5).
    Object* tileAt(Cell cell) const { return floor->tilemap_block->object_at(cell - Cell{11, 20}); }
    bool tileShows(Cell cell) const { return tileAt(cell)->get<TileGbj>()->skin->active(); }
    // Asks the colliders and not the codes. Cells are 0.25 apart, so a circle of radius 0.05 about
    // the centre stays inside its own cell.
    static bool solidAt(Cell cell) {
        return engine::physics().any_in_circle(map::cellToPos(cell), 0.05f, gameUtil::layer_block);
    }
    static Cell cellOf(const Object& object) { return map::posToCell(object.position().xy()); }
    static Cell heroCell() { return cellOf(hero::instance()->object()); }

    // Finds copies by the template they came from, not by name. It does not look at destroyed(),
    // so a test that wants only what still stands filters on that itself.
    std::vector<Object*> placed(const Template& pre) const {
        std::vector<Object*> copies = floor->object().tree();
        std::erase_if(copies, [&](const Object* object) { return object->source() != pre; });
        return copies;
    }

    Ref<map> floor;
};

TEST_F(Floor, SightStopsAtADoorUntilItOpens) {
    map::grid codes = divided(map::BLOCKCODE_DOOR);
    codes[5][30] = map::BLOCKCODE_ROCK;
    build_bare_floor(codes);
    const Ref<enemy> monster = floor->spawnEnemy(map::cellToPos({3, 38}), 1)->get<enemy>();
    // More on one cell than are copied in place as the sight passes, and fewer on the next.
    std::vector<Object*> barrels;
    for (int i = 0; i < 12; ++i)
        barrels.push_back(&floor->spawnItem(floor->pre_barrel, {i < 10 ? 15 : 16, 30}));
    // A barrel counts once it has a mesh below it, so this tells how many looks sight has brought
    // in.
    const auto shown = [&] {
        return std::ranges::count_if(barrels,
                                     [](const Object* barrel) { return barrel->get_below<engine::Mesh>(); });
    };
    player().step(2);
    // Sight includes the cell that stops it: the door's cell and the wall's tiles are seen, the
    // cell behind is not. A cell outside the grid, such as (-1, 20), counts as veiled.
    EXPECT_FALSE(floor->cellIsVeil(Cell{11, 25}));
    EXPECT_TRUE(floor->cellIsVeil(Cell{11, 26}));
    EXPECT_TRUE(floor->cellIsVeil(Cell{-1, 20}));
    EXPECT_TRUE(tileShows({3, 25}));
    EXPECT_FALSE(tileShows({5, 30}));
    EXPECT_TRUE(monster->bl_veil());
    EXPECT_EQ(shown(), 0);

    blockAt({11, 25}).getDmg({.amount = 99, .affectHardBlock = true});
    EXPECT_TRUE(solidAt({11, 25}));
    blockAt({11, 25}).destroy();
    // No frame is stepped from here on: the collider, the sight beyond and the barrels' looks must
    // all change within destroy() itself. The door's block stays registered at its cell although
    // it no longer blocks.
    EXPECT_FALSE(solidAt({11, 25}));
    EXPECT_TRUE(floor->blockAt({11, 25}));
    EXPECT_TRUE(tileShows({5, 30}));
    EXPECT_FALSE(monster->bl_veil());
    EXPECT_EQ(shown(), 12);
}

// A wall cell stands right before the gap, so the gap is reached only diagonally, past (10, 24) or
// (12, 24). It is uncovered, but sight must not go on from it to (11, 26).
TEST_F(Floor, SightTouchesACornerWithoutSpreadingThroughIt) {
    map::grid codes = divided(map::BLOCKCODE_NONE);
    codes[11][24] = map::BLOCKCODE_HARD;
    build_bare_floor(codes);
    EXPECT_FALSE(floor->cellIsVeil(Cell{11, 25}));
    EXPECT_TRUE(floor->cellIsVeil(Cell{11, 26}));
}

TEST_F(Floor, EachCellAndTheRimAroundHaveAVeilThatShowsWhatIsHidden) {
    build_bare_floor(divided(map::BLOCKCODE_HARD));
    player().step(2);
    const std::vector<Object*> veils = placed(floor->pre_veil);
    // Cells run from -1 to maxCx + 1, hence the + 3: a grid of 23 by 41 cells has 25 by 43 veils,
    // 1075 in all.
    constexpr size_t columns = map::maxCx + 3, rows = map::maxCy + 3;
    ASSERT_EQ(veils.size(), columns * rows);
    std::vector<int> seen(columns * rows);
    for (const Object* fog : veils) {
        const Cell cell = cellOf(*fog);
        ASSERT_TRUE(cell.x >= -1 && cell.x <= map::maxCx + 1 && cell.y >= -1 && cell.y <= map::maxCy + 1)
            << cell;
        // Shifted by one because the rim starts at -1: (-1, -1) counts in slot 0 and (0, 0) in
        // slot 44.
        ++seen[static_cast<size_t>(cell.x + 1) * rows + static_cast<size_t>(cell.y + 1)];
        const Vec3 expected = floor->box_veil->position() + map::cellToPos(cell);
        EXPECT_LT(distance(fog->position(), expected), 1e-5f) << cell;
        const engine::Quat turned = fog->rotation();  // a veil lies flat, unturned in the world
        EXPECT_LT(std::abs(turned.x) + std::abs(turned.y) + std::abs(turned.z), 1e-5f) << cell;
        EXPECT_TRUE(fog->active());
        // A veil is lifted by switching off its renderer; the object stays active and can cover
        // its cell again.
        EXPECT_EQ(fog->get_below<engine::SpriteRenderer>()->enabled(), floor->cellIsVeil(cell)) << cell;
    }
    EXPECT_TRUE(std::ranges::all_of(seen, [](int count) { return count == 1; }));

    // The next floor covers again what this one revealed, and shows only what the hero sees there.
    map::grid next = divided(map::BLOCKCODE_HARD);
    // The start moves to the other side of the wall, so what was seen becomes hidden and the other
    // way round. The loop below reads the veils gathered before this build, so those same objects
    // must outlive it.
    next[11][20] = map::BLOCKCODE_NONE;
    next[11][30] = map::BLOCKCODE_START;
    build_bare_floor(next);
    player().step(2);
    ASSERT_TRUE(floor->cellIsVeil(Cell{11, 20}));
    ASSERT_FALSE(floor->cellIsVeil(Cell{11, 30}));
    for (const Object* fog : veils) {
        EXPECT_EQ(fog->get_below<engine::SpriteRenderer>()->enabled(), floor->cellIsVeil(cellOf(*fog)))
            << cellOf(*fog);
    }
}

// The next floor keeps the shadows that it shares with the last one: none may stay where it has no block,
// one taken by a broken block must come back under the next floor's, and a shared one is the very tile that
// was there, not one cleared and set again. A build that fails halfway leaves no old shadow on an open cell.
class FloorShadows : public Floor {
protected:
    // Leaves a wall across row 25 and a shadow already lost with the block at (4, 10). In `next`
    // that block is back, (6, 25) and (7, 25) hold blocks of other kinds, (8, 25) becomes the
    // start and the rest of the row is open.
    void SetUp() override {
        Floor::SetUp();
        map::grid first = divided(map::BLOCKCODE_ROCK);
        first[4][10] = map::BLOCKCODE_ROCK;
        build_bare_floor(first);
        blockAt({4, 10}).destroy();
        player().step(2);
        next[4][10] = map::BLOCKCODE_ROCK;
        next[6][25] = map::BLOCKCODE_HARD;
        next[7][25] = map::BLOCKCODE_DOOR;
        next[8][25] = map::BLOCKCODE_START;
    }

    bool shaded(Cell cell) const { return floor->tilemap_sdw->has_tile(cell - Cell{11, 20}); }
    static bool castsShadow(int code) {
        return code == map::BLOCKCODE_HARD || code == map::BLOCKCODE_ROCK || code == map::BLOCKCODE_DOOR;
    }

    map::grid next = open_floor();
};

TEST_F(FloorShadows, LieUnderTheBlocksOfTheFloorBuiltLast) {
    // A mark that setting the shadow again would take away: a template on the shared wall's shadow.
    const Cell shared{6, 25};
    engine::Tile marked = floor->pre_sdw;
    marked.object = tileAt(shared)->source();
    floor->tilemap_sdw->set_tile(shared - Cell{11, 20}, marked);
    const Ref<Object> mark = floor->tilemap_sdw->object_at(shared - Cell{11, 20});
    ASSERT_TRUE(mark);

    build_bare_floor(next);
    EXPECT_TRUE(mark && floor->tilemap_sdw->object_at(shared - Cell{11, 20}) == mark.get());
    layout::eachCell(
        [&](Cell cell) { EXPECT_EQ(shaded(cell), castsShadow(layout::at(next, cell))) << cell; });
}

TEST_F(FloorShadows, StayOffTheOpenCellsOfAFloorWhoseBuildFails) {
    // Its rock comes in the first columns and cannot be placed; the old wall lies in the later ones.
    const Template rock = std::exchange(floor->ar_pre_block.at(map::BLOCKCODE_ROCK), Template{});
    EXPECT_THROW(floor->loadMapDetail(next, floor_type::normal, "", false), std::logic_error);
    floor->ar_pre_block.at(map::BLOCKCODE_ROCK) = rock;
    layout::eachCell([&](Cell cell) {
        // Checked one way only: a build cut short may lack shadows that it had yet to set.
        if (!castsShadow(layout::at(next, cell))) EXPECT_FALSE(shaded(cell)) << cell;
    });
}

// Nothing would take it away again: the floor change keeps the shadow map but for its own cells.
TEST_F(Floor, RefusesAShadowOffTheGrid) {
    floor->setSdw({-1, 25}, true);
    EXPECT_FALSE(floor->tilemap_sdw->has_tile(Cell{-1, 25} - Cell{11, 20}));
    EXPECT_EQ(player().take_errors().size(), 1u);
}

TEST_F(Floor, BlocksCountHitsAndAWallOnlyThoseMeantForIt) {
    build_bare_floor(divided(map::BLOCKCODE_ROCK));
    int broken = 0;
    // onDestroy is shared by all blocks and outlives this test, while the handler refers to a
    // local, so the list is cleared at the end.
    block::onDestroy.add(*floor, [&] { ++broken; });
    block& rock = blockAt({11, 25});
    rock.maxHp = 2;
    rock.set_hp(2);
    rock.getDmg({});
    // With 2 hit points the rock survives a hit of 999, so the amount is not simply taken from
    // them. The wall ignores the same hit because affectHardBlock is not set.
    rock.getDmg({.amount = 999});
    blockAt({3, 25}).getDmg({.amount = 999});
    EXPECT_EQ(broken, 0);

    rock.getDmg({.amountPer = 0.1f});
    // The rock may count only once however it is ended, and the wall once: 2 in all.
    rock.destroy();
    blockAt({3, 25}).object().send("getDmg", dmg{.amount = 1, .affectHardBlock = true});
    EXPECT_EQ(broken, 2);
    player().step();
    EXPECT_EQ(floor->codeAt({11, 25}), map::BLOCKCODE_NONE);
    // codeAt follows the broken block, while ar_mapDataBack keeps the code that the floor was
    // built with.
    EXPECT_EQ(floor->ar_mapDataBack[11][25], map::BLOCKCODE_ROCK);
    EXPECT_FALSE(tileAt({11, 25}));
    EXPECT_FALSE(solidAt({3, 25}));
    block::onDestroy.clear();
}

TEST_F(Floor, ABlockPutWhereOneWasJustRemovedKeepsItsTile) {
    build_bare_floor(divided(map::BLOCKCODE_ROCK));
    floor->removeBlock({11, 25}, true, true);
    // Both calls fall in one frame. Whatever the removal still does in the next two must not take
    // away the tile set here.
    floor->spawnBlock(map::BLOCKCODE_HARD, {11, 25}, true);
    player().step(2);
    EXPECT_TRUE(tileAt({11, 25}));
}

TEST_F(Floor, TheCellsDrawnAwayFromAPlaceAreTheEmptyOpenOnesBeyondItsReach) {
    build_bare_floor(divided(map::BLOCKCODE_HARD));
    Object& barrel = Object::create("barrel");
    // A held cell is left out although its code is open, so (3, 3) must be missing until the
    // barrel goes.
    floor->registObj(barrel, {3, 3});
    const auto drawn = [&] { return floor->getRandomCellsByCode({map::BLOCKCODE_NONE}, {11, 24}, 2, true); };
    const auto has = [](const std::vector<Cell>& cells, Cell cell) {
        return std::ranges::count(cells, cell) == 1;
    };

    const std::vector<Cell> cells = drawn();
    // The reach of 2 includes its edge: (11, 22) is exactly 2 away and left out, while (13, 23),
    // about 2.24 away, may be drawn.
    EXPECT_TRUE(has(cells, {13, 23}) && has(cells, {11, 21}) && has(cells, {0, 0}) && has(cells, {22, 40}));
    for (const Cell near : {Cell{11, 24}, Cell{11, 22}, Cell{13, 24}, Cell{10, 23}, Cell{5, 25}, Cell{3, 3}})
        EXPECT_FALSE(has(cells, near)) << near;
    // In the grid's order, which the draws that pick from them rely on.
    EXPECT_TRUE(std::ranges::is_sorted(
        cells, [](Cell a, Cell b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); }));

    // No frame passes before the next draw, so a destroyed object must free its cell at once.
    barrel.destroy();
    const std::vector<Cell> after = drawn();
    EXPECT_EQ(after.size(), cells.size() + 1);
    EXPECT_TRUE(has(after, {3, 3}));
}

TEST_F(Floor, BothTrapsOfAWallGoWithIt) {
    build_bare_floor(divided(map::BLOCKCODE_ROCK));
    floor->spawnTrapToBlock({3, 25}, {0, -1});
    // Two traps share one wall and side, so taking away only the one attached last would leave the
    // other hanging.
    floor->spawnTrapToBlock({3, 25}, {0, -1});
    ASSERT_EQ(placed(floor->pre_trap_spear).size(), 2u);
    blockAt({3, 25}).destroy();
    player().step(2);
    EXPECT_THAT(placed(floor->pre_trap_spear), testing::IsEmpty());
}

TEST_F(Floor, TheBossDoorShutsBehindTheHeroWhileTheBossLives) {
    game::set_offsetCurrentFloor(5);
    floor->loadMapDetail("boss/default", floor_type::boss, false, "", false);
    player().step(2);
    EXPECT_TRUE(game::bl_bossAlive());
    EXPECT_FALSE(game::bl_bossFighting());

    Object& body = hero::instance()->object();
    // From (11, 10), below the door at (11, 11), breaking the door takes the hero to (11, 12) at
    // once, and the fight begins with that crossing.
    body.set_position(map::cellToPos({11, 10}));
    blockAt({11, 11}).destroy();
    EXPECT_EQ(heroCell(), (Cell{11, 12}));
    EXPECT_TRUE(game::bl_bossFighting());

    body.set_position(map::cellToPos({11, 9}));  // bounced straight back out
    // Time for the door to close again and for a hero found outside during the fight to be brought
    // back in.
    player().wait_seconds(0.3f);
    EXPECT_EQ(heroCell(), (Cell{11, 12}));
    EXPECT_TRUE(solidAt({11, 11}));

    for (Object* boss : engine::find_all_with_tag("enemy")) boss->destroy();
    // With no enemy left the door lets the hero out. dir points down, so he ends on its lower
    // side, at (11, 10), and the door stays open.
    hero::instance()->dir = {0, -1};
    blockAt({11, 11}).destroy();
    player().wait_seconds(0.3f);
    EXPECT_EQ(heroCell(), (Cell{11, 10}));
    EXPECT_FALSE(solidAt({11, 11}));
}

TEST_F(Floor, AHeroWhoGetsOutOfTheBossFightCanShootBackIn) {
    game::set_offsetCurrentFloor(5);
    floor->loadMapDetail("boss/default", floor_type::boss, false, "", false);
    player().step(2);
    Object& body = hero::instance()->object();
    body.set_position(map::cellToPos({11, 10}));
    blockAt({11, 11}).destroy();
    player().wait_seconds(0.3f);

    // Shoots straight at the door from the given cell: from (11, 12) the direction is (0, -1).
    // Waiting until the fuel is spent and one second more lets the bounce or the passage finish.
    const auto shootAtDoorFrom = [&](Cell from) {
        body.set_position(map::cellToPos(from));
        hero::instance()->startShot(normalized(to_vec2(Cell{11, 11} - from)), 0.25f);
        player().wait_until([] { return hero::instance()->fuel() <= 0; }, "the shot's end");
        player().wait_seconds(1);
    };
    shootAtDoorFrom({11, 12});
    EXPECT_GT(heroCell().y, 11);
    shootAtDoorFrom({11, 10});
    EXPECT_GT(heroCell().y, 11);
    EXPECT_TRUE(solidAt({11, 11}));
}

TEST_F(Floor, ANormalFloorIsFurnishedByItsRules) {
    // The furnishing is drawn at random, so the rules are tried on 20 floors.
    for (int round = 0; round < 20; ++round) {
        floor->loadRandomNormalMap();
        const auto away = [&](const Template& pre) {
            return length(to_vec2(cellOf(*placed(pre).at(0)) - floor->cell_start));
        };
        EXPECT_EQ(game::instance()->totalUnitN(), 9);
        EXPECT_EQ(game::instance()->ar_turnUnit[2]->get<enemy>()->myTurnN, 2);
        EXPECT_EQ(heroCell(), floor->cell_start);
        EXPECT_EQ(placed(floor->pre_barrel).size(), 60u);
        EXPECT_EQ(placed(floor->pre_trap_bomb).size() + placed(floor->pre_trap_spear).size(), 3u);
        EXPECT_GT(away(floor->pre_heart), 6);
        EXPECT_GT(away(floor->pre_energy), 6);
        EXPECT_GT(away(floor->pre_chest), 12);
        player().step();
    }
}

// A corridor whose last two cells alone lie more than 6 cells from the entrance, and none more than 8: each
// bomb, drawn from every open cell, and then the heart and the energy, drawn from those two, pass over what
// was placed before them.
TEST_F(Floor, WhatTheFurnishingDrawsTakesACellOfItsOwn) {
    map::grid corridor(23, std::vector<int>(41, map::BLOCKCODE_HARD));
    corridor[5][5] = map::BLOCKCODE_START;
    for (int y = 6; y <= 13; ++y) corridor[5][y] = map::BLOCKCODE_NONE;
    corridor[5][14] = map::BLOCKCODE_END;
    const auto cellsOf = [&](const Template& pre) {
        std::vector<Cell> cells;
        for (const Object* copy : placed(pre))
            if (!copy->destroyed()) cells.push_back(cellOf(*copy));
        return cells;
    };
    size_t bombsFar = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        floor->loadMapDetail(corridor, floor_type::normal, "", false);
        const std::vector<Cell> bombs = cellsOf(floor->pre_trap_bomb);
        std::vector<Cell> pickups = cellsOf(floor->pre_heart);
        std::ranges::copy(cellsOf(floor->pre_energy), std::back_inserter(pickups));
        const auto far =
            static_cast<size_t>(std::ranges::count_if(bombs, [](Cell cell) { return cell.y >= 12; }));
        bombsFar += far;
        // Each bomb in one of the two far cells costs a pickup its place: with one bomb there a
        // single pickup remains, with two none.
        EXPECT_EQ(pickups.size(), 2 - far);
        for (const Cell cell : pickups) EXPECT_TRUE(cell == (Cell{5, 12}) || cell == (Cell{5, 13})) << cell;
        std::vector<Cell> all = bombs;
        std::ranges::copy(pickups, std::back_inserter(all));
        std::ranges::sort(all, [](Cell a, Cell b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
        EXPECT_EQ(std::ranges::adjacent_find(all), all.end());
        EXPECT_THAT(engine::find_all_with_tag("enemy"), testing::IsEmpty());
        player().step();
    }
    // Without such a round, the checks above would pass even if the pickups ignored the bombs.
    EXPECT_GT(bombsFar, 0u) << "no round had a bomb where the pickups go";
}

// Those along the walls may share a cell; the rest are drawn from the cells that nothing holds yet.
TEST_F(Floor, TheBarrelsAwayFromTheWallsEachTakeACellOfTheirOwn) {
    for (int round = 0; round < 10; ++round) {
        floor->loadRandomNormalMap();
        ASSERT_EQ(floor->ar_gbj.size(), 60u);
        std::vector<Object*> standing = floor->box_item->children();
        std::ranges::copy(engine::find_all_with_tag("enemy"), std::back_inserter(standing));
        std::erase_if(standing, [](const Object* object) { return object->destroyed(); });
        // The first 45 barrels are those along the walls. From there on a barrel must be alone on
        // its cell, the 1 counted being itself.
        for (size_t n = 45; n < floor->ar_gbj.size(); ++n) {
            const Cell cell = cellOf(*floor->ar_gbj[n]);
            EXPECT_EQ(
                std::ranges::count_if(standing, [&](const Object* other) { return cellOf(*other) == cell; }),
                1)
                << "barrel " << n << " of round " << round;
        }
        player().step();
    }
}

// Made a little each frame while the floor is played: all that a floor like it took, to its wall's spears and
// the tile set's ambience.
TEST_F(Floor, WhatTheNextFloorTakesIsCopiedAhead) {
    floor->loadRandomNormalMap();
    ASSERT_EQ(game::instance()->offsetCurrentFloor() % core::bossFloorGap, 1);  // and the next one normal too
    const size_t spears = placed(floor->pre_trap_spear).size();
    // With no spear on this floor the comparison below would be 0 against 0 and prove nothing.
    ASSERT_GE(spears, 1u);
    player().step(100);
    EXPECT_EQ(engine::spare_count(floor->pre_trap_spear), spears);
    EXPECT_EQ(engine::spare_count(Template::load("tileset/1/ambience")), 1u);
}

TEST_F(Floor, TheCampAndTheTutorialHaveTheirOwnFurniture) {
    floor->loadCampMap();
    EXPECT_EQ(cellOf(*floor->box_item->find("inci_shop")), (Cell{9, 22}));
    EXPECT_EQ(placed(floor->pre_barrel).size(), 12u);
    EXPECT_THAT(placed(floor->pre_chest), testing::IsEmpty());
    EXPECT_THAT(placed(floor->pre_trap_spear), testing::IsEmpty());

    floor->loadMap("tut", floor_type::tut, false, "");
    EXPECT_EQ(cellOf(*placed(floor->pre_chest).at(0)), (Cell{16, 28}));
    ASSERT_EQ(game::instance()->totalUnitN(), 3);
    EXPECT_EQ(game::instance()->ar_turnUnit[2]->name(), "monTut1");
}

TEST_F(Floor, BossesTakeTheirMarksAndAGroupSharesItsLoot) {
    map::grid codes = open_floor();
    // Three marks for two bosses: the outer ones, at x 8 and 14, are taken and the middle one is
    // left.
    codes[8][30] = codes[11][30] = codes[14][30] = map::BLOCKCODE_BOSS;
    build_bare_floor(codes);
    floor->pre_currentBoss().get<enemy>()->bossCount = 2;
    const std::vector<Object*> pair = floor->spawnBoss("", std::nullopt, false);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(cellOf(*pair[0]), (Cell{8, 30}));
    EXPECT_EQ(cellOf(*pair[1]), (Cell{14, 30}));
    EXPECT_GE(pair[0]->get<enemy>()->itemDropParter, 0);
    EXPECT_EQ(pair[0]->get<enemy>()->itemDropParter, pair[1]->get<enemy>()->itemDropParter);

    // Now only the marks at x 8 and 11 remain. Both bosses still appear, and the shortage is
    // reported as an error instead of thrown.
    codes[14][30] = map::BLOCKCODE_NONE;
    build_bare_floor(codes);
    EXPECT_EQ(floor->spawnBoss("", std::nullopt, false).size(), 2u);
    EXPECT_THAT(player().take_errors().at(0).message, testing::HasSubstr("too few boss cells"));
}

TEST_F(Floor, WhatFindsNoRoomIsLeftOutAndAFloorWithoutAnExitIsRefused) {
    map::grid closet(23, std::vector<int>(41, map::BLOCKCODE_HARD));
    closet[5][5] = map::BLOCKCODE_START;
    closet[5][6] = map::BLOCKCODE_NONE;
    // A missing exit must be noticed before the codes are touched, so that a refused layout leaves
    // ar_mapData as it was.
    const map::grid before = floor->ar_mapData;
    EXPECT_THROW(floor->loadMapDetail(closet, floor_type::normal, "", false), layout::error);
    EXPECT_EQ(floor->ar_mapData, before);

    // The only other cell is now the exit, so no open cell is left to furnish: box_item holds just
    // two objects and no enemy is made.
    closet[5][6] = map::BLOCKCODE_END;
    floor->loadMapDetail(closet, floor_type::normal, "", false);
    player().step();
    EXPECT_EQ(floor->box_item->child_count(), 2);
    EXPECT_EQ(floor->box_enemy->child_count(), 0);

    floor->loadMapDetail(layout::blank(), floor_type::normal, "", false);
    EXPECT_GT(length(to_vec2(floor->cell_end - floor->cell_start)), 12);
    EXPECT_EQ(layout::at(floor->ar_mapDataBack, floor->cell_end), map::BLOCKCODE_END);
}

TEST_F(Floor, DropsLandBesideWhatIsInTheWayButNeverBeyondAWall) {
    build_bare_floor(divided(map::BLOCKCODE_ROCK));
    const Vec2 source = map::cellToPos({11, 24});
    gameUtil::spawnItems(std::vector<std::string>(12, "meat"), source);
    // Only the first drop is made at once; the others follow over the next frames, hence the 12
    // steps before counting again.
    EXPECT_EQ(placed(gameUtil::getItemPre("meat")).size(), 1u);
    player().step(12);
    const std::vector<Object*> drops = placed(gameUtil::getItemPre("meat"));
    ASSERT_EQ(drops.size(), 12u);
    for (const Object* drop : drops) {
        // The source is the cell just below the wall, so a drop pushed aside must not end in row
        // 25 or past it.
        EXPECT_LT(cellOf(*drop).y, 25);
        if (drop != drops[0]) EXPECT_GT(distance(drop->position().xy(), source), 0.1f);
    }
}

}  // namespace
}  // namespace murko
