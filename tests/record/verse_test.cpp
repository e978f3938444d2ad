/*
 * Pins down the small helpers of verse with fixed inputs: stage numbering, random draws, angles,
 * text and calls that swallow exceptions. The tests stand alone on the engine fixture, whose
 * take_failures hands over what a swallowed exception left behind.
 */
#include "record/verse.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/base/value.h"
#include "support/engine_fixture.h"

namespace murko {
namespace {

using testing::ElementsAre;
using Verse = test::EngineTest;

TEST_F(Verse, StagesRunThroughActsThenDifficultiesThenWorlds) {
    const struct {
        int world, difficult, act, stage;
    } cases[] = {{1, 0, 1, 0}, {1, 0, 3, 2}, {1, 1, 1, 3}, {1, 2, 3, 8}, {2, 0, 1, 9}, {2, 2, 3, 17}};
    // Nine stages a world and three a difficulty: (2, 2, 3) gives 9 + 6 + 2 = 17.
    for (const auto& c : cases) EXPECT_EQ(verse::getDiffR(c.world, c.difficult, c.act), c.stage);
    EXPECT_EQ(verse::getRealFloor(17, 15, 15), 270);
}

TEST_F(Verse, DrawsCoverTheirRangeAndNothingElse) {
    std::set<int> levels, picks;
    int byWeight[4] = {};
    for (int i = 0; i < 4000; ++i) {
        levels.insert(verse::GradeToRandomItemLv(6));
        picks.insert(verse::getRandom(std::vector{7, 8, 9}));
        // Weights 3 and 1 share 4000 draws as about 3000 and 1000; a tolerance of 120 is over four
        // standard deviations.
        ++byWeight[verse::randomWeightIndex({0, 3, 0, 1})];
    }
    EXPECT_THAT(levels, ElementsAre(51, 52, 53, 54, 55, 56, 57, 58, 59, 60));
    EXPECT_THAT(picks, ElementsAre(7, 8, 9));
    EXPECT_EQ(byWeight[0] + byWeight[2], 0);
    EXPECT_NEAR(byWeight[1], 3000, 120);
    EXPECT_THAT(verse::weightToPer({1, 3}, 100), ElementsAre(25, 75));
}

TEST_F(Verse, EmptyListsGiveValuesThatCallersCanTellApart) {
    // An empty list yields a cell far off the grid, since (0, 0) would be a real one.
    EXPECT_EQ(verse::getRandom(std::vector<Cell>{}), (Cell{-9999, -9999}));
    EXPECT_EQ(verse::getRandom(std::vector<Object*>{}), nullptr);
    EXPECT_EQ(verse::randomWeightIndex({}), -1);
}

TEST_F(Verse, AnglesAreCountedFromUpAgainstTheClock) {
    const std::pair<Vec2, float> cases[] = {
        {{0, 2}, 0}, {{1, 0}, -90}, {{-1, 0}, 90}, {{0, -1}, 180}, {{}, 0}};
    for (const auto& [v, degrees] : cases) EXPECT_NEAR(verse::ToDirAngle(v), degrees, 1e-3) << v;
}

TEST_F(Verse, PercentsAndColoursPrintAsRichText) {
    EXPECT_EQ(verse::toStringPercent(0.25f, true, "F0", true), "+25%");
    EXPECT_EQ(verse::toStringPercent(-0.1f, true, "F0", true), "-10%");
    // 0.005 is 0.5 percent, and the format # drops the leading zero.
    EXPECT_EQ(verse::toStringPercent(0.005f, false, "#.#", false), ".5");
    // 0.5 rounds up to 80 in hex, and the alpha of 2 is clamped to FF.
    EXPECT_EQ(verse::SetColorCode(12, {1, 0.5f, 0, 2}), "<color=#FF8000FF>12</color>");
}

TEST_F(Verse, GuardedCallsLetNoFailureOut) {
    EXPECT_EQ(verse::int_ne("3", -1), -1);
    EXPECT_EQ(verse::getChildGbj_ne(Object::create("childless"), 0), nullptr);
    verse::tryAction([] { throw std::runtime_error("full"); }, "register");
    EXPECT_THAT(take_failures(), ElementsAre(testing::StartsWith("try fail action : register")));
}

}  // namespace
}  // namespace murko
