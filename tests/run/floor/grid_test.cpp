/*
 * Checks the arithmetic of the grid, the reading of layouts and the scaling with depth. The grid
 * tests need no engine; the layout tests put XML into the engine's resources and read it back,
 * either afresh with load or through kept, which holds on to its first result and can be filled
 * beforehand by a worker. The depth test sets core::data and compares the factors that follow from
 * it.
 */
#include <gmock/gmock.h>

#include <future>
#include <memory>

#include "engine/content/resources.h"
#include "record/core.h"
#include "run/floor/layout.h"
#include "support/engine_fixture.h"

namespace murko {
namespace {

using testing::ElementsAre;

// Cells are 0.25 wide and position (0, 0) is cell (11, 20). Halves are rounded before the 11 is
// added: 0.125 is half a cell and goes to 0, giving 11, while 0.375 is 1.5 cells and goes to 2,
// giving 13. Positions off the grid are not clamped, so -3 gives -1.
TEST(Grid, PositionsRoundHalvesToTheEvenCell) {
    const struct {
        Vec2 pos;
        Cell cell;
    } cases[] = {
        {{0.125f, 0}, {11, 20}}, {{0.375f, 0}, {13, 20}}, {{-3, 0}, {-1, 20}}, {{-2.75f, -5}, {0, 0}}};
    for (const auto& c : cases) EXPECT_EQ(map::posToCell(c.pos), c.cell) << c.pos;
    EXPECT_EQ(map::cellToPos({22, 0}), (Vec2{2.75f, -5}));
}

TEST(Grid, NeighboursComeInTheirOrderAndStopAtTheEdge) {
    EXPECT_THAT(map::findNear8Cell({0, 0}), ElementsAre(Cell{1, 0}, Cell{0, 1}, Cell{1, 1}));
    EXPECT_THAT(map::findNear4Cell({22, 40}), ElementsAre(Cell{21, 40}, Cell{22, 39}));
    // Unlike the neighbour lists, the circle is not cut at the edge of the grid. A radius of 1.5
    // takes in the diagonals at about 1.41, making nine cells.
    EXPECT_THAT(map::getCircle({0, 0}, 1),
                ElementsAre(Cell{0, -1}, Cell{-1, 0}, Cell{0, 0}, Cell{1, 0}, Cell{0, 1}));
    EXPECT_EQ(map::getCircle({0, 0}, 1.5f).size(), 9u);
}

using LayoutFile = test::EngineTest;

TEST_F(LayoutFile, SurvivesWritingAndMirrors) {
    map::grid codes = layout::blank();
    codes[3][5] = map::BLOCKCODE_D;
    engine::resources().add_file("map/x.xml", layout::to_xml(codes));
    EXPECT_EQ(layout::load("map/x"), codes);
    // A mirrored index is the last one minus itself: 40 - 5 = 35, and below 22 - 3 = 19.
    EXPECT_EQ(layout::mirrored(codes, false, true)[3][35], map::BLOCKCODE_D);
    EXPECT_EQ(layout::mirrored(codes, true, true)[19][35], map::BLOCKCODE_D);
}

TEST_F(LayoutFile, AKeptLayoutIsReadOnceAndAFreshReadSeesWhatWasWrittenSince) {
    map::grid codes = layout::blank();
    codes[3][5] = map::BLOCKCODE_D;
    engine::resources().add_file("map/x.xml", layout::to_xml(codes));
    EXPECT_EQ(layout::kept("map/x"), codes);

    engine::resources().add_file("map/x.xml", layout::to_xml(layout::blank()));
    EXPECT_EQ(layout::kept("map/x"), codes);
    EXPECT_EQ(layout::load("map/x"), layout::blank());
    EXPECT_THROW(layout::kept("map/none"), layout::error);
}

TEST_F(LayoutFile, ALayoutReadAheadIsKeptAsTheWorkerReadItWithItsFault) {
    map::grid codes = layout::blank();
    codes[3][5] = map::BLOCKCODE_D;
    engine::resources().add_file("map/x.xml", layout::to_xml(codes));
    engine::resources().add_file("map/bad.xml", "<root>");
    layout::readAhead({"map/x", "map/bad"});
    // Without this wait the worker might read the file only after it is replaced below. The broken
    // file's fault comes out when kept asks for it, not here.
    engine::resources().worker().wait_idle();

    // Written after the worker read it, which is what is kept.
    engine::resources().add_file("map/x.xml", layout::to_xml(layout::blank()));
    EXPECT_EQ(layout::kept("map/x"), codes);
    EXPECT_THROW(layout::kept("map/bad"), layout::error);
}

TEST_F(LayoutFile, ALayoutNeededBeforeTheWorkerComesToItIsReadAtOnce) {
    map::grid codes = layout::blank();
    codes[3][5] = map::BLOCKCODE_D;
    engine::resources().add_file("map/x.xml", layout::to_xml(codes));
    std::promise<void> busy;
    // This job blocks the worker, so the reading queued behind it cannot run and kept has to do it
    // itself.
    engine::resources().worker().post([held = busy.get_future().share()] { held.wait(); });
    {
        // Lets the worker go once the layout is read, whether or not reading it threw.
        const std::unique_ptr<std::promise<void>, void (*)(std::promise<void>*)> release(
            &busy, [](std::promise<void>* held) { held->set_value(); });
        layout::readAhead({"map/x"});
        EXPECT_EQ(layout::kept("map/x"), codes);  // with the worker still held up
    }
    engine::resources().worker().wait_idle();  // which then finds it taken
}

TEST_F(LayoutFile, AFaultIsReportedByNameAndCause) {
    map::grid codes = layout::blank();
    codes[3][5] = 7;
    // The 7 marks cell (3, 5) for the replacements. An empty cause checks only that the message
    // names the layout, and renaming every y40 reports the first one lacking, in column 0.
    const struct {
        const char *from, *to, *cause;
    } cases[] = {{"</root>", "", ""},
                 {"y40>", "z40>", "cell (0, 40) is missing"},
                 {">7<", ">wall<", "cell (3, 5) holds no whole number"},
                 {">7<", ">12<", "cell (3, 5) has the unknown code 12"}};
    for (const auto& c : cases) {
        engine::resources().add_file("map/bad.xml", engine::replace_all(layout::to_xml(codes), c.from, c.to));
        EXPECT_THAT([] { layout::load("map/bad"); }, testing::ThrowsMessage<layout::error>(testing::HasSubstr(
                                                         std::string("layout map/bad: ") + c.cause)));
    }
}

using Depth = test::EngineTest;

TEST_F(Depth, ScalesFromTheFirstFloorToTheLast) {
    EXPECT_FLOAT_EQ(map::dungeonLv(), 2);
    EXPECT_NEAR(map::goldFactor(), 1.033f, 0.001f);
    EXPECT_NEAR(map::dSkillFactor(), 2.146f, 0.001f);

    *core::data = {.offsetFloor = 15, .currentAct = 3, .currentDifficult = 2, .currentWorld = 2};
    // The checks above use the data as the fixture leaves it; from here all of it is replaced, and
    // fields not named take their defaults.
    EXPECT_NEAR(map::dungeonLv(), 361.24f, 0.01f);
    EXPECT_NEAR(map::goldFactor(), 6.063f, 0.001f);
    EXPECT_FLOAT_EQ(map::dSkillFactor(), 26);
    EXPECT_FLOAT_EQ(map::dLinearFactor_withOutWorld(), 1);
    EXPECT_FLOAT_EQ(map::dLinearFactor_r(), 0);
}

}  // namespace
}  // namespace murko
