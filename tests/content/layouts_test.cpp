/*
 * Checks map layouts by walking over them: flood marks the cells that can be reached from a start
 * without entering certain codes, and the tests compare the result with where walls, doors, bosses
 * and the exit lie. The first test also builds each layout through the map, in the mirrorings that
 * its floor type allows, while the other two read the unmirrored grids alone.
 */
#include <algorithm>

#include "engine/content/resources.h"
#include "support/run_fixture.h"

namespace murko {
namespace {

// The very list that the loading screen reads ahead, so that a floor change parses no layout.
std::vector<std::string> allLayouts() { return layout::every(); }

/// 1 on the cells that can be walked to from `from` without entering a cell of the `stops` codes.
map::grid flood(const map::grid& codes, Cell from, std::initializer_list<int> stops) {
    map::grid reached = layout::blank();
    for (std::vector<Cell> open{from}; !open.empty();) {
        const Cell cell = open.back();
        open.pop_back();
        // A cell is pushed by each neighbour that is reached, so repeats are dropped here, which
        // also brings the loop to an end. A cell with a stop code is neither marked nor passed,
        // even if it is `from` itself.
        if (layout::at(reached, cell) || std::ranges::count(stops, layout::at(codes, cell))) continue;
        layout::at(reached, cell) = 1;
        for (const Cell side : map::findNear4Cell(cell)) open.push_back(side);
    }
    return reached;
}

floor_type typeOf(const std::string& path) {
    if (path.starts_with("map/boss/")) return floor_type::boss;
    if (path == "map/special/camp") return floor_type::camp;
    if (path == "map/special/tut") return floor_type::tut;
    return path == "map/special/sewer" ? floor_type::sewer : floor_type::normal;
}

using Layouts = test::RunTest;

TEST_F(Layouts, EveryOneBuildsInEveryMirroringAndCanBeCrossed) {
    start_run();
    // With an empty list the loop below would pass without having tested a layout.
    ASSERT_GE(allLayouts().size(), 16u);
    for (const std::string& path : allLayouts()) {
        const floor_type type = typeOf(path);
        // The two low bits of flips choose the mirrored directions: 0 is neither, 1 and 2 are one
        // each, 3 is both. The camp and the tutorial are built only as drawn, because things are
        // put on fixed cells there.
        const bool mirrors = type != floor_type::camp && type != floor_type::tut;
        for (int flips = 0; flips < (mirrors ? 4 : 1); ++flips) {
            SCOPED_TRACE(path + " flips " + std::to_string(flips));
            const map::grid codes = layout::mirrored(layout::load(path), flips & 1, flips & 2);
            map::instance()->loadMapDetail(codes, type, type == floor_type::sewer ? "sewer" : "", false);
            player().step(2);

            // A continued run draws its entrance and exit again, so there must be no choice.
            ASSERT_EQ(layout::cellsOf(codes, map::BLOCKCODE_START).size(), 1u);
            ASSERT_EQ(layout::cellsOf(codes, map::BLOCKCODE_END).size(), 1u);
            // Not only the exit: monsters and loot may be put on any open cell.
            const map::grid reached = flood(codes, map::instance()->cell_start, {map::BLOCKCODE_HARD});
            // Hard walls alone are excused, as they alone stop the flood; cells behind rocks or
            // doors count as reachable.
            layout::eachCell([&](Cell cell) {
                const bool wall = layout::at(codes, cell) == map::BLOCKCODE_HARD;
                EXPECT_TRUE(wall || layout::at(reached, cell)) << cell << " is walled in";
            });
        }
    }
}

TEST_F(Layouts, AnArenaShutsItsBossAndExitBehindTheBossDoor) {
    start({.scene = ""});
    for (const std::string& path : engine::resources().list("map/boss", ".xml")) {
        SCOPED_TRACE(path);
        const map::grid codes = layout::load(path);
        const std::vector<Cell> bosses = layout::cellsOf(codes, map::BLOCKCODE_BOSS);
        const std::vector<Cell> doors = layout::cellsOf(codes, map::BLOCKCODE_BOSSDOOR);
        ASSERT_GE(bosses.size(), 3u);
        ASSERT_FALSE(doors.empty());

        // Rocks and ordinary doors do not stop this flood, so it covers the most that can be
        // reached while the boss door is shut.
        const map::grid outside = flood(codes, layout::cellsOf(codes, map::BLOCKCODE_START).at(0),
                                        {map::BLOCKCODE_HARD, map::BLOCKCODE_BOSSDOOR});
        // This one does stop at rocks and ordinary doors, so a boss it reaches has a clear way to
        // the first boss door. The boss door must not be among the stops here, or the flood would
        // end on its first cell.
        const map::grid inSight =
            flood(codes, doors[0], {map::BLOCKCODE_HARD, map::BLOCKCODE_ROCK, map::BLOCKCODE_DOOR});
        EXPECT_FALSE(layout::at(outside, layout::cellsOf(codes, map::BLOCKCODE_END).at(0)));
        for (const Cell boss : bosses) {
            EXPECT_FALSE(layout::at(outside, boss)) << boss;
            EXPECT_TRUE(layout::at(inSight, boss)) << boss;
        }
    }
}

TEST_F(Layouts, TheCampAndTheTutorialFitWhatTheCodePutsThere) {
    start({.scene = ""});
    const map::grid camp = layout::load("map/special/camp");
    EXPECT_EQ(camp[11][20], map::BLOCKCODE_NONE);
    EXPECT_EQ(camp[9][22], map::BLOCKCODE_NONE);

    const map::grid tut = layout::load("map/special/tut");
    // A code that the layout lacks makes at(0) throw, which fails the test instead of reading past
    // the end.
    const auto only = [&](int code) { return layout::cellsOf(tut, code).at(0); };
    // Holds what can be reached from the entrance before a door is opened or a rock is gone: A has
    // to lie in it, B and C outside.
    const map::grid firstRoom = flood(tut, only(map::BLOCKCODE_START),
                                      {map::BLOCKCODE_HARD, map::BLOCKCODE_ROCK, map::BLOCKCODE_DOOR});
    EXPECT_TRUE(firstRoom[7][2]);
    EXPECT_TRUE(layout::at(firstRoom, only(map::BLOCKCODE_A)));
    EXPECT_FALSE(layout::at(firstRoom, only(map::BLOCKCODE_B)));
    EXPECT_FALSE(layout::at(firstRoom, only(map::BLOCKCODE_C)));
    EXPECT_EQ(tut[19][17], map::BLOCKCODE_DOOR);
    EXPECT_EQ(only(map::BLOCKCODE_END), (Cell{18, 36}));
}

}  // namespace
}  // namespace murko
