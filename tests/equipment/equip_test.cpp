/*
 * Checks the numbers and texts that gear derives from its level, reinforcement and stats, and that
 * they survive saving. Items come from the fixture's make() or from inline YAML given to spawn(),
 * and descriptions are compared as whole strings, markup included. Options named on an item attach
 * during a step of the player, so tests step before reading them. The last suite starts the game
 * once per language and compares how the same values are written.
 */
#include <gmock/gmock.h>

#include "engine/content/codec.h"
#include "engine/storage/json.h"
#include "equipment/equip_stats.h"
#include "equipment/skills/equip_skill.h"
#include "record/quests/quest.h"
#include "record/strings/localStr.h"
#include "support/gear_fixture.h"

namespace murko {
namespace {

using Equip = test::GearTest;
const std::string arrow = " <color=#33ff33>→</color> ";

TEST_F(Equip, GradeAndStatLevelFollowTheLevelAndTheReinforcement) {
    // Grades change between levels 10 and 11, which the second and third cases straddle.
    // Reinforcement leaves the grade alone but lifts the stat level: at level 35, three
    // reinforcements add 12, from 59 to 71.
    const struct {
        int lv, reinforceLv, grade, statLv;
    } cases[] = {{1, 0, 1, 3},   {10, 2, 1, 14}, {11, 1, 2, 19},   {21, 3, 3, 47},
                 {35, 0, 4, 59}, {35, 3, 4, 71}, {41, 11, 5, 139}, {60, 12, 6, 210}};
    equip& item = make(head);
    for (const auto& c : cases) {
        item.lv = c.lv;
        item.reinforceLv = c.reinforceLv;
        EXPECT_EQ(item.grade_int(), c.grade) << c.lv;
        EXPECT_EQ(item.statLv(), c.statLv) << c.lv;
    }
    // The item still has level 60 and reinforcement 12 from the last case, yet as a skill it reads
    // grade 1 and a stat level equal to its plain level.
    item.equipType = equip::en_equipType::skill;
    EXPECT_EQ(item.grade_int(), 1);
    EXPECT_EQ(item.statLv(), 60);
    EXPECT_EQ(item.str_grade(), "");
}

TEST_F(Equip, FeedingRaisesEveryLevelThatItPaysFor) {
    equip& target = make(head, 21);
    std::vector<std::pair<int, int>> raised;
    equip::OnReinforceLvUp.add(target, [&](int grade, int lv) { raised.emplace_back(grade, lv); });

    equip& food = make(body, 41);
    food.exp = 403;
    EXPECT_EQ(food.sellPrice(), 2000);
    EXPECT_EQ(food.disassemblePrice(), 3600);
    target.getReinforceExp(food.object());  // 500, against gaps of 100, 100, 100 and 200

    // One feeding reports each level gained, in order, with the grade first. 100 + 100 + 100 + 200
    // is exactly 500, so the fourth level is paid for with nothing over, and the next one is due
    // at 700.
    EXPECT_EQ(raised, (decltype(raised){{3, 1}, {3, 2}, {3, 3}, {3, 4}}));
    EXPECT_EQ(target.minExp, 500);
    EXPECT_EQ(target.maxExp(), 700);
}

TEST_F(Equip, StatsAreWrittenInTheirUnitsAndBeforeAndAfterOnlyWhenTheyGrow) {
    // Each pair is a base and its growth per level above the first: base * (1 + (lv - 1) *
    // growth). At level 2, maxHp is 2.6 * 2 = 5.2, written as 5, and hpRegen is 0.125 * 2 = 0.25.
    auto& stats = *spawn(R"(
equip: {equipType: passive, lv: 2}
equip_stats: {reach_b: [2.2, 0], stat_str_b: [-1, 1], maxHp_b: [2.6, 1], hpRegen_b: [0.125, 1], criticalChance_b: [-0.05, 0],
              lifeSteal_b: [0.0025, 0], f_dmgMultiply_b: [1.2, 0]})")
                       .get<equip_stats>();
    const std::string fixed = "Critical chance -5%\nLife steal +0.25%\nDamage dealt +20.0%";
    EXPECT_EQ(stats.desc(), "Reach +2.2m\nMax HP +5\nHP recovery +0.25\n" + fixed);
    // Going from level 2 to 4, maxHp becomes 2.6 * 4 = 10.4, written as 10, and hpRegen 0.5. Stats
    // with a growth of 0 keep a single value without an arrow.
    const lvRange range{2, 4, 0, 0};
    EXPECT_EQ(stats.updatedDesc(&range),
              "Reach +2.2m\nMax HP +5" + arrow + "+10\nHP recovery +0.25" + arrow + "+0.5\n" + fixed);

    EXPECT_EQ(spawn("equip_stats: {}").get<equip_stats>()->desc(), "");
    EXPECT_EQ(spawn("equip_stats: {maxHp_b: [7, 1]}").get<equip_stats>()->maxHp(), 7);
    // The component is fetched by the type equip_option though the YAML names equip_fakeStat. The
    // maxHp of -1 gets no entry in the text.
    EXPECT_EQ(spawn("equip_fakeStat: {at: 3, maxHp: -1, mpRegen: 1.5, criticalChance: 0.2}")
                  .get<equip_option>()
                  ->desc(),
              "(Attack +3, MP recovery +1.5, Critical chance +20%)");
}

TEST_F(Equip, ASkillsDescriptionGivesItsCostsAndMarksWhatIsLacking) {
    // The key equip_stats#2 puts a second component of the same type on one object. The first has
    // no stats, so the Max HP line can come only from the second.
    auto& skill = *spawn(R"(
equip: {equipType: skill, namePath: ok, mp_cost_b: [10, 0.5], requireWeaponType: needWeapon_bow,
        requireStat: stat_int, requireStatPoint: 99}
equip_stats: {}
equip_stats#2: {useDesc: false, maxHp_b: [1, 0]})")
                       .get<equip>();
    // Just the mana part varies between the two checks. Both needs are in red because the hero has
    // neither a bow nor 99 intelligence.
    const auto text = [](const std::string& mana) {
        return "<size=42> OK</color></size>\n\nMax HP +1\n\n<size=42><sprite name=mpCost> : " + mana +
               "     <sprite name=coolTime> : 3</size>\n"
               "*Needs : <color=#ff0000>a bow</color>, <color=#ff0000>Intelligence 99</color>\n";
    };
    EXPECT_EQ(skill.updatedDesc(), text("10"));
    // The cost grows by half its base per level: at level 3 it is 10 * (1 + 2 * 0.5) = 20.
    const lvRange range{1, 3, 0, 0};
    EXPECT_EQ(skill.updatedDesc(&range), text("10" + arrow + "20"));
}

TEST_F(Equip, AMissingOptionIsReportedAndTheOthersAttach) {
    equip& item = make(head);
    // The part after the dot is the option's level. "x" is not a number and yields level 1, while
    // "4" is taken as it stands. The unknown path comes first, to show that it does not stop those
    // behind it.
    item.ar_path_option = {"nothing.1", "weapon1_axe0.x", "weapon1_axe1.4"};
    player().step();

    const auto errors = player().take_errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "can not find resource : 'equip/itemOption/nothing'");
    const auto options = item.object().get_all<equip_skill>();
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0]->lv_b, 1);
    EXPECT_EQ(options[1]->lv_b, 4);
}

/// Every declared field of every component, so that one which is not saved shows.
std::vector<std::string> everythingAbout(const Object& item) {
    // Writes a reference as its target's name, because a restart makes new objects and the text
    // must still compare equal.
    struct Paths final : engine::Writer {
        engine::Value reference_to(const Object& target) override { return target.name(); }
    } writer;
    std::vector<std::string> lines{item.name(), item.tag(), item.get<equip>()->updatedDesc()};
    for (const Component* part : item.components())
        lines.push_back(part->type_info().name + engine::to_json(part->type_info().write(part, writer)));
    return lines;
}

TEST_F(Equip, GearComesBackFromASaveUnchangedAndGainsNoSecondSetOfOptions) {
    bag().equip(make(weapon, 55, "magic").object());
    for (const Part part : {head, body, hand, foot, neck, ring, weapon})
        make(part, 60, "suck").reinforceLvUp();
    player().step();
    const auto allGear = [] {
        std::vector<std::vector<std::string>> gear;
        for (const equip* item : record().getAllWear()) gear.push_back(everythingAbout(item->object()));
        return gear;
    };
    const auto before = allGear();
    // Makes sure that the worn weapon has options at all, since otherwise a doubled set could not
    // show up below.
    ASSERT_EQ(record().getCurrentHeroEquipedWearByWearN(0)->object().get_all<equip_skill>().size(), 3u);

    // The second round saves gear that was itself loaded, so anything added by loading would show
    // against the first snapshot.
    for (int restarts = 0; restarts < 2; ++restarts) {
        record().save_wear();
        player().restart();
        player().step(3);
        EXPECT_EQ(allGear(), before);
    }
}

struct Written {
    int language;
    const char *stats, *thousands, *tenThousands;
};
// GoogleTest finds this by argument-dependent lookup and prints the language number in place of
// the struct's raw bytes.
void PrintTo(const Written& written, std::ostream* out) { *out << written.language; }

/// Gear, quests and prices as each language writes its numbers.
class EquipIn : public test::GearTest, public testing::WithParamInterface<Written> {
    void SetUp() override {
        // The preferences must be in place before arrive(), so that the game starts in the
        // language under test.
        folder->files["prefs.json"] = engine::format(
            R"({"prev_version": "1.0.0", "totalPlayCount": 5, "lang": {0}})", GetParam().language);
        arrive();
    }
};

TEST_P(EquipIn, NumbersTakeTheLanguagesDecimalMarkAndThousands) {
    const Written& written = GetParam();
    ASSERT_EQ(localStr::languageNum(), written.language);
    auto& stats =
        *spawn("equip_stats: {reach_b: [1.9, 0], criticalChance_b: [0.261, 0], f_dmgMultiply_b: [1.2, 0]}")
             .get<equip_stats>();
    EXPECT_EQ(stats.desc(), written.stats);
    // Two sizes are needed because Spanish leaves four digits ungrouped, "3250", but groups five,
    // "32.500".
    EXPECT_EQ(localStr::count(3250), written.thousands);
    const quest buyGems{.type = quest::en_type::buyDia, .param = {engine::Value(std::string("crystal3"))}};
    EXPECT_THAT(buyGems.title(), testing::HasSubstr(written.thousands)) << "as the shop's pack of 3250";
    EXPECT_EQ(localStr::count(32500), written.tenThousands);
}

// The suite has an empty prefix, and each case is named after its language code. Those codes must
// be distinct and valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    , EquipIn,
    testing::Values(
        Written{1, "Reach +1.9m\nCritical chance +26.1%\nDamage dealt +20.0%", "3,250", "32,500"},
        Written{3, "Portée +1,9m\nTaux critique +26,1\u00A0%\nDégâts infligés +20,0\u00A0%", "3\u00A0250",
                "32\u00A0500"},
        Written{4, "Reichweite +1,9m\nKrit. Chance +26,1%\nVerursachter Schaden +20,0%", "3.250", "32.500"},
        Written{2, "Alcance +1,9m\nProb. de crítico +26,1%\nDaño causado +20,0%", "3250", "32.500"},
        Written{0, "사거리 +1.9m\n치명타 확률 +26.1%\n주는 피해 +20.0%", "3,250", "32,500"}),
    [](const auto& info) { return std::string(localStr::languages()[size_t(info.param.language)].code); });

}  // namespace
}  // namespace murko
