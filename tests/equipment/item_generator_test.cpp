/*
 * Draws items from the generator by the thousand and compares how often each part, weapon type,
 * grade and set turns up with its expected share. Such a test passes one closure that makes an
 * item and one that sorts it into an int class; `shares` tallies the classes and `expectShares`
 * judges the tally. Where a result must be certain, fewer draws and a share of 1 do. Stat lines
 * and the names of skills and options are checked last.
 */
#include <algorithm>

#include "engine/draw/sprite.h"
#include "equipment/equip_stats.h"
#include "support/gear_fixture.h"

namespace murko {
namespace {

class ItemGenerator : public test::GearTest {
protected:
    using Shares = std::map<int, double>;

    /// The share of `draws` items that `classify` puts in each class.
    template <class Make, class Classify>
    Shares shares(Make make, Classify classify, int draws = 6000) {
        Shares seen;
        for (int i = 0; i < draws; ++i) {
            Object* item = make();
            seen[classify(*item->get<equip>())] += 1.0 / draws;
            item->destroy();
        }
        player().step();
        return seen;
    }

    /// Within four standard deviations of 6,000 draws.
    static void expectShares(Shares seen, const Shares& wanted) {
        // `seen` is a copy, so looking up a class that never came up adds it with 0. For a share
        // of 0.75 the tolerance is 0.052 x 0.433 = 0.0225; for 1 only the 1e-6 is left, which
        // covers the rounding of the sum.
        for (const auto& [kind, share] : wanted)
            EXPECT_NEAR(seen[kind], share, 0.052 * std::sqrt(share * (1 - share)) + 1e-6) << kind;
        // The loop has put every wanted class into `seen`, so a larger size means that an unwanted
        // one came up.
        EXPECT_EQ(seen.size(), wanted.size());
    }

    static int partOf(const equip& item) { return item.wearN; }
    static int gradeOf(const equip& item) { return item.grade_int(); }
};

TEST_F(ItemGenerator, WeightsOfNothingAreNeverDrawn) {
    // With no weight anywhere the last index comes back, and 0 for an empty list. Part 7 is one
    // past the last part, so no item is made.
    EXPECT_EQ(itemGenerator::getRandomIndex({}), 0);
    EXPECT_EQ(itemGenerator::getRandomIndex({0, 0, 0}), 2);
    EXPECT_EQ(itemGenerator::getRandomIndex({0, 1, 0}, 0), 1);
    EXPECT_EQ(generator().makeRandomItem(nullptr, 1, 0, "", 7, -1), nullptr);
}

TEST_F(ItemGenerator, PartsAndWeaponTypesComeByTheirWeights) {
    using enum verse::en_wearType;
    // Weights start at grade 1, so {1} leaves only the part to chance.
    const auto box = [](verse::en_wearType filter) {
        return [filter] { return generator().makeGachaItem(nullptr, {1}, filter, 0, ""); };
    };
    const Shares any{{0, 0.175},  {1, 0.1417}, {2, 0.1417}, {3, 0.1333},
                     {4, 0.1417}, {5, 0.0883}, {6, 0.1783}};
    expectShares(shares([] { return generator().makeRandomItem(nullptr, 1, 0, "", -1, -1); }, partOf), any);
    expectShares(shares(box(all), partOf), any);
    // A filter shares the weights of its own parts out anew: 0.1417 of the 0.5584 that parts 1 to
    // 4 hold together is about 0.2537.
    expectShares(shares(box(armor), partOf), {{1, 0.2537}, {2, 0.2537}, {3, 0.2388}, {4, 0.2537}});
    expectShares(shares(box(acc), partOf), {{5, 0.3313}, {6, 0.6687}});
    // A piece that is no weapon would turn up as class -1 and fail on the number of classes.
    expectShares(shares(box(verse::en_wearType::weapon),
                        [](const equip& item) { return item.bl_weapon ? item.weaponTypeN : -1; }),
                 {{0, 0.1111}, {1, 0.2222}, {2, 0.1111}, {3, 0.2222}, {4, 0.1111}, {5, 0.2222}});
}

TEST_F(ItemGenerator, GradesComeByTheBoxTheLevelCurveOrTheDepth) {
    expectShares(shares(
                     [] {
                         return generator().makeGachaItem(nullptr, {0, 0, 0, 75, 20, 5}, -1, 0, "");
                     },
                     gradeOf),
                 {{4, 0.75}, {5, 0.2}, {6, 0.05}});
    expectShares(shares([] { return generator().makeRandomItem(nullptr, -1, 0, "", -1, -1); }, gradeOf),
                 {{1, 0.6812}, {2, 0.1701}, {3, 0.0808}, {4, 0.0419}, {5, 0.02}, {6, 0.0059}});

    // The first floor of the second world: the depth is 2/110.
    core::data->currentWorld = 2;
    expectShares(shares([] { return &generator().makeDungeonItem(); }, gradeOf),
                 {{2, 0.7225}, {3, 0.2742}, {4, 0.0033}});
    expectShares(shares([] { return &generator().makeDungeonBossItem(); }, gradeOf),
                 {{3, 0.7477}, {4, 0.1929}, {5, 0.0594}});
}

TEST_F(ItemGenerator, SetsComeByGradeAndTheFirstUniqueItemHasTheFullChance) {
    const auto inSet = [](const equip& item) { return item.hasSeriesType() ? 1 : 0; };
    const auto of = [](int lv, float per) {
        return [=] { return generator().makeRandomItem(nullptr, lv, per, "", -1, -1); };
    };
    // Drawing clears the flag, so it is set again for each item.
    const auto asFirst = [&] {
        core::set_event_firstSeriesItem(true);
        return of(31, -0.6f)();
    };
    expectShares(shares(asFirst, inSet), {{0, 0.4}, {1, 0.6}});
    EXPECT_FALSE(core::event_firstSeriesItem());

    // A negative chance is cut down at lower levels: -0.6 gives 0.04 at level 31, 0.15 at 41 and
    // the whole 0.6 at 51. A positive one holds as it is, 0.3 at level 31.
    expectShares(shares(of(31, -0.6f), inSet), {{0, 0.96}, {1, 0.04}});
    expectShares(shares(of(41, -0.6f), inSet), {{0, 0.85}, {1, 0.15}});
    expectShares(shares(of(51, -0.6f), inSet), {{0, 0.4}, {1, 0.6}});
    expectShares(shares(of(31, 0.3f), inSet), {{0, 0.7}, {1, 0.3}});
    expectShares(shares(of(30, 1), inSet, 100), {{0, 1}});
    expectShares(shares(of(60, 0), inSet, 100), {{0, 1}});
    EXPECT_EQ(generator().makeRandomItem(nullptr, 31, 1, "suck", -1, -1)->get<equip>()->seriesType, "suck");
}

TEST_F(ItemGenerator, EachGradeAddsItsNumberOfDifferentStatsAndEveryLookExists) {
    // The checks inside run for each item drawn, so the tally for hands is useful although its
    // result is dropped.
    const auto statLines = [](const equip& item) {
        EXPECT_TRUE(item.uiSprite()) << item.uiSpritePath;
        EXPECT_NE(item.cName(), "#none") << item.namePath;
        EXPECT_TRUE(item.grade_int() >= 4 || item.ar_path_option.empty());
        return static_cast<int>(std::ranges::count(item.get<equip_stats>()->desc(), '\n')) + 1;
    };
    for (const auto& [lv, lines] : {std::pair{10, 1}, {11, 2}, {21, 3}, {31, 3}, {41, 4}, {51, 5}}) {
        for (const Part part : {head, body, foot, neck, ring})
            expectShares(shares([&, lv = lv] { return &make(part, lv).object(); }, statLines, 30),
                         {{lines, 1}});
        shares([&, lv = lv] { return &make(hand, lv).object(); }, statLines, 30);
        // Reach and damage, and a third main stat on daggers, swords and most bows.
        const Shares weapons = shares([&, lv = lv] { return &make(weapon, lv).object(); }, statLines, 100);
        // The map is sorted, so its ends are the fewest and the most lines seen: 2 and 3 at level
        // 10.
        EXPECT_EQ(weapons.begin()->first, lines + 1);
        EXPECT_EQ(weapons.rbegin()->first, lines + 2);
    }
}

TEST_F(ItemGenerator, EverySkillAndOptionThatItNamesExists) {
    for (const std::string& name : generator().ar_path_skill)
        EXPECT_TRUE(Template::find("equip/skill/" + name)) << name;
    EXPECT_FALSE(generator().ar_path_skillOption.empty());
    for (const std::string& name : generator().ar_path_skillOption)
        EXPECT_TRUE(Template::find("equip/itemOption/" + name)) << name;
}

}  // namespace
}  // namespace murko
