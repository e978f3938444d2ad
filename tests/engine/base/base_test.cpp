/*
 * Pins down the small helpers that the rest of the engine builds on: printing and converting
 * numbers, filling placeholders, rotations, random integers and the origin of parsed values. Most
 * cases sit on an edge, such as a half, an overflow or an empty range, where a plausible rewrite
 * would give another result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/base/value.h"
#include "engine/content/resources.h"

namespace engine {
namespace {

TEST(Numbers, PatternsPrintDigitsSignsAndSections) {
    // Halves are rounded away from zero by their decimal digits: 0.35f is stored slightly below
    // 0.35 and still prints 0.4. A value that rounds to zero loses its minus sign, and zero uses
    // the section for positive numbers.
    const struct {
        float value;
        const char *pattern, *text;
    } cases[] = {{12.5f, "F0", "13"},    {0.35f, "F1", "0.4"},   {3, "F2", "3.00"},
                 {-10, "F0", "-10"},     {-0.01f, "F1", "0.0"},  {2, "0.#", "2"},
                 {0.25f, "0.#", "0.3"},  {0.5f, "#.#", ".5"},    {0, "#.#", ""},
                 {5, "+0.#;-0.#", "+5"}, {0, "+0.#;-0.#", "+0"}, {-1.256f, "+0.##;-0.##", "-1.26"},
                 {9.96f, "0.#", "10"},   {7, "00", "07"}};
    for (const auto& c : cases)
        EXPECT_EQ(format_number(c.value, c.pattern), c.text) << c.value << " as " << c.pattern;
}

TEST(Numbers, AStyleSetsTheDecimalMarkAndGroupsTheThousands) {
    // Each style gives the decimal mark, then the mark between thousands, and is named after the
    // first. The 5 in spanish is the fewest digits that get grouped, so 3250 stays whole and 32500
    // becomes 32.500.
    const NumberStyle points{".", ","}, commas{",", "."}, spanish{",", ".", 5}, bare{};
    const struct {
        float value;
        const char* pattern;
        NumberStyle style;
        const char* text;
    } cases[] = {{26.14f, "0.#", commas, "26,1"},
                 {0.5f, "#.#", commas, ",5"},
                 {-1.9f, "+0.#;-0.#", commas, "-1,9"},
                 {3250, "0", commas, "3.250"},
                 {999, "0", commas, "999"},
                 {-1234567, "0.#", points, "-1,234,567"},
                 {123456.5f, "F1", points, "123,456.5"},
                 {3250, "0", spanish, "3250"},
                 {32500, "0", spanish, "32.500"},
                 {3250, "0", bare, "3250"}};
    for (const auto& c : cases)
        EXPECT_EQ(format_number(c.value, c.pattern, c.style), c.text) << c.value << " as " << c.pattern;
    EXPECT_EQ(group_digits(-3250, points), "-3,250");
    EXPECT_EQ(group_digits(1000000, commas), "1.000.000");
    EXPECT_EQ(group_digits(3250, spanish), "3250");
    EXPECT_EQ(group_digits(100, points), "100");
}

TEST(Numbers, ConversionsRoundHalvesToEvenAndSaturate) {
    // Unlike printing, where 12.5 becomes 13, conversion sends a half to the even neighbour.
    EXPECT_EQ(round_to_int(2.5f), 2);
    EXPECT_EQ(round_to_int(3.5f), 4);
    EXPECT_EQ(floor_to_int(1e30f), 2147483647);
    EXPECT_EQ(to_int(NAN), 0);
    // A negative number becomes 0 in an unsigned type instead of wrapping round to a huge one.
    EXPECT_EQ(to_int<std::uint64_t>(-3.0), 0u);
    EXPECT_EQ(saturating_add(2147483000, 1000), 2147483647);
}

TEST(Strings, PlaceholdersTakeNumbersTextsAndEnumNames) {
    enum class Box { unique, legend };
    // Text that is put in is not searched again, so its own {0} survives. A placeholder without an
    // argument and one that is never closed stay as written.
    EXPECT_EQ(format("{1}/{0} {2} {3} {4} {x", 7, "a{0}", 1.5f, Box::legend), "a{0}/7 1.5 legend {4} {x");
}

// The first case tells the order apart: turning about x takes up to +z, and the half turn about y
// then makes it -z. With y applied first, the result would be +z.
TEST(Rotation, EulerAnglesComposeYXZAndComeBack) {
    // A monster's rest pose stands a y-up model on the floor.
    EXPECT_LT(distance(Quat::from_euler({90, -180, 0}) * Vec3{0, 1, 0}, Vec3{0, 0, -1}), 1e-5f);
    EXPECT_LT(distance(Quat::from_euler({20, 300, 65}).euler(), Vec3{20, 300, 65}), 1e-2f);
    // The up direction given is not at right angles to the view, so the part along the view is
    // taken out: (0, 0, -1) becomes (0, 0.5, -0.5) before it is normalized.
    const Quat look = Quat::looking({0, 1, 1}, {0, 0, -1});
    EXPECT_LT(distance(look * Vec3{0, 1, 0}, normalized(Vec3{0, 1, -1})), 1e-5f);
}

TEST(Random, IntegersLeaveOutTheUpperBound) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.integer(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // An empty range gives back its lower bound.
    EXPECT_EQ(random.integer(5, 5), 5);
}

// Values point to one kept copy of their file's name: a value taken out of a file that is gone must still
// name it in its faults.
TEST(Values, NameTheirFileAndLineAfterTheFileIsGone) {
    Value hp;
    {
        const Value file = parse_yaml("monster:\n  hp: high\n", "monster.yaml");
        // Only this inner value outlives the block; the parsed file it came from is destroyed at
        // the brace.
        hp = file.at("monster").at("hp");
    }
    EXPECT_THAT([&] { hp.as_integer(); }, testing::ThrowsMessage<ContentError>(
                                              testing::HasSubstr("monster.yaml:2: expected a whole number")));
    // A second parse under the same name shares the kept copy, and another name gets its own.
    EXPECT_EQ(parse_yaml("hp: 1", "monster.yaml").origin.file, hp.origin.file);
    EXPECT_NE(parse_yaml("hp: 1", "hero.yaml").origin.file, hp.origin.file);
}

}  // namespace
}  // namespace engine
