/*
 * Rolls random gear for drops and gacha. The makers end in makeRandomItem, which settles level and
 * part, has the piece built on a common base with rolled stats, look and skill option, and then
 * decides whether it joins a set. A wanted grade is passed on as a level drawn for it, and the
 * finished piece is asked for its grade again. Weighted choices go through getRandomIndex.
 */
#include "equipment/itemGenerator.h"

#include "engine/content/type.h"
#include "engine/draw/prepare_drawing.h"
#include "equipment/equip.h"
#include "equipment/equip_stats.h"
#include "equipment/gear_rolls.h"
#include "record/core.h"
#include "run/floor/map.h"
#include "ui/lobby/lobby.h"

namespace murko {
namespace {

constexpr int weaponPart = 6;
constexpr int firstSpecialGrade = 4;  ///< from here on, gear may have a skill and a set
constexpr float dungeonSeriesPer = -0.6f;

int byGrade(const std::array<int, 6>& values, int grade) {
    return grade >= 1 && grade <= std::ssize(values) ? values[static_cast<size_t>(grade - 1)] : 0;
}

// The level and wearN must be set by now, as both shape the path. A head piece of grade 5 that
// draws variant 3 gets the look 2-3, shared by its icon and its name.
void rollLook(equip& item, const std::string& word, int variants) {
    const std::string look = engine::format("{0}-{1}", itemGenerator::getSpriteGrade(item.grade_int()),
                                            engine::rng().integer(1, variants + 1));
    item.uiSpritePath = engine::format("wear/{0}_{1}/{2}", item.wearN, word, look);
    item.namePath = "wear_" + word + "_" + look;
    // A piece is shown as soon as the frame after it is made, on the floor or in the offer of a chest:
    // its icon's page is unpacked in between.
    engine::prepare_picture_soon(item.uiSprite());
}

// A positive value is a flat chance at whatever grade, and 0 means no set. With -0.6, grade 6 gets
// 0.6, grade 5 gets 0.15 and grade 4 about 0.04.
bool rollSeries(int grade, float seriesPer) {
    if (seriesPer >= 0) return seriesPer > 0 && verse::randBool(seriesPer);
    const float chance = -seriesPer;
    if (grade == 5) return verse::randBool(chance * 0.25f);
    if (grade == 6) return verse::randBool(chance);
    if (grade != firstSpecialGrade) return false;
    // The player's very first such item gets the full chance, to introduce sets.
    if (!core::event_firstSeriesItem()) return verse::randBool(chance * 0.06666f);
    // Cleared before the roll, so the full chance is spent even when the roll fails.
    core::set_event_firstSeriesItem(false);
    return verse::randBool(chance);
}

bool seriesIsForced() {
    return core::instance()->scene() == core::en_scene::lobby && lobby::instance() &&
           lobby::instance()->bl_test_series100;
}

/// 0 to 1 and beyond, and what is left of 1.
std::pair<float, float> depth() {
    const float f = map::dLinearFactor_withOutWorld();
    const float r = map::dLinearFactor_r_withOutWorld();
    engine::log(engine::format("dFactor : {0}, dFactor_r : {1}", f, r));
    return {f, r};
}

}  // namespace

void itemGenerator::describe(Type<itemGenerator>& type) {
    type.field("ar_path_skill", &itemGenerator::ar_path_skill);
    type.field("ar_path_skillOption", &itemGenerator::ar_path_skillOption);
    type.field("ar_skillOptionPerByGrade", &itemGenerator::ar_skillOptionPerByGrade);
    type.field("pre_wearBase", &itemGenerator::pre_wearBase);
    type.field("maxItemLv", &itemGenerator::maxItemLv);
    type.field("partPerTable", &itemGenerator::partPerTable);
}
ENGINE_COMPONENT(itemGenerator);

void itemGenerator::on_create() {
    if (!become_lasting_instance()) return;
    // Low levels are far more likely: with 60 levels, level 1 weighs 60, level 2 about 39.3, level
    // 3 29 and level 60 about 0.03.
    for (int i = 0; i < maxItemLv; ++i)
        ar_per_itemLv.push_back(static_cast<float>(maxItemLv - i) / (0.5f * static_cast<float>(i) + 1));
    sum_ar_per_itemLv = verse::sum(ar_per_itemLv);
}

int itemGenerator::getRandomIndex(const std::vector<float>& table) {
    return getRandomIndex(table, verse::sum(table));
}

// Walks the running total until it reaches the draw: with weights 20, 30, 50 and a draw of 45, the
// totals 20 and 50 give index 1. The sum must be that of the same table. Asking for a total above
// 0 keeps a draw of exactly 0 from picking a leading entry of weight 0.
int itemGenerator::getRandomIndex(const std::vector<float>& table, float sum) {
    const float drawn = engine::rng().real(0, sum);
    float total = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        total += table[i];
        if (total > 0 && total >= drawn) return static_cast<int>(i);
    }
    return table.empty() ? 0 : static_cast<int>(table.size()) - 1;
}

int itemGenerator::getSpriteGrade(int gradeInt) { return byGrade({1, 1, 1, 2, 2, 3}, gradeInt); }

int itemGenerator::getSubOptionN(int grade) { return byGrade({0, 1, 2, 2, 3, 4}, grade); }

int itemGenerator::getItemRandomItemLv() const {
    return getRandomIndex(ar_per_itemLv, sum_ar_per_itemLv) + 1;
}

Object* itemGenerator::makeRandomItem(Object* parent, int lv, float seriesPer, const std::string& seriesCode,
                                      int partType, int weaponType) {
    if (lv < 0) lv = getItemRandomItemLv();
    if (partType < 0) partType = getRandomIndex(partPerTable);
    if (partType > weaponPart) return nullptr;

    Object& made =
        partType == weaponPart ? makeRandomWeapon(parent, lv, weaponType) : makeArmor(parent, lv, partType);
    auto& item = *made.get<equip>();
    // Without this return a positive seriesPer could put a low grade into a set, because
    // rollSeries does not look at the grade then.
    if (item.grade_int() < firstSpecialGrade) return &made;

    made.set_name("item_wear");
    if (rollSeries(item.grade_int(), seriesPer) || seriesIsForced())
        item.seriesType = seriesCode.empty() ? verse::getRandom(core::instance()->ar_seriesCode) : seriesCode;
    return &made;
}

equip& itemGenerator::makeBase(Object* parent, int lv, int wearN) const {
    auto& item = *engine::instantiate(pre_wearBase, parent).get<equip>();
    item.lv = lv;
    item.isNew = true;
    item.bl_weapon = wearN == 0;
    item.wearN = wearN;
    return item;
}

// Parts are one lower than wearN, where 0 is the weapon: head 0 becomes 1 and ring 5 becomes 6,
// the first ring slot of the inventory.
Object& itemGenerator::makeArmor(Object* parent, int lv, int partType) {
    equip& item = makeBase(parent, lv, partType + 1);
    auto& stats = *item.get<equip_stats>();
    const gear_rolls& rolls = gear_rolls::ofArmor(partType);
    rolls.rollMainStats(stats);
    rollLook(item, rolls.word, 6);
    rolls.rollSubStats(stats, getSubOptionN(item.grade_int()));
    if (checkAddSkillOption(item)) addRandomSkillOption(item);
    return item.object();
}

Object& itemGenerator::makeRandomWeapon(Object* parent, int lv, int weaponType) {
    // Drawn even when the caller names a type, so the draw is used up either way. Types 1, 3 and 5
    // come up twice as often as 0, 2 and 4, about 22% against 11% each.
    const int rolledType = getRandomIndex({0.5f, 1, 0.5f, 1, 0.5f, 1});
    const int type = weaponType < 0 ? rolledType : weaponType;
    const gear_rolls& rolls = gear_rolls::ofWeapon(type);

    equip& item = makeBase(parent, lv, 0);
    item.weaponTypeN = type;
    for (const char* attack : {"0.1", "1.1"})
        item.ar_path_mainOption.push_back("weapon1_" + rolls.word + attack);
    auto& stats = *item.get<equip_stats>();
    rolls.rollMainStats(stats);
    rollLook(item, rolls.word, 3);
    rolls.rollSubStats(stats, getSubOptionN(item.grade_int()));
    if (checkAddSkillOption(item)) addRandomSkillOption(item);
    return item.object();
}

// The table is indexed by the grade itself, not by grade - 1, so it needs an entry for grade 6 at
// index 6; a shorter one makes at throw.
bool itemGenerator::checkAddSkillOption(const equip& item) const {
    const int grade = item.grade_int();
    return grade >= firstSpecialGrade &&
           verse::randBool(ar_skillOptionPerByGrade.at(static_cast<size_t>(grade)));
}

void itemGenerator::addRandomSkillOption(equip& item) const {
    if (!ar_path_skillOption.empty()) item.ar_path_option.push_back(getRandomSkillPath() + ".1");
}

std::string itemGenerator::getRandomSkillPath() const { return verse::getRandom(ar_path_skillOption); }

Object* itemGenerator::makeGachaItem(Object* parent, const std::vector<float>& ar_gradePerTable, int partType,
                                     float seriesPer, const std::string& seriesCode) {
    // The first weight stands for grade 1: a table of 0, 0, 70, 30 gives grade 3 or 4.
    const int lv = verse::GradeToRandomItemLv(getRandomIndex(ar_gradePerTable) + 1);
    return makeRandomItem(parent, lv, seriesPer, seriesCode, partType, -1);
}

Object* itemGenerator::makeGachaItem(Object* parent, const std::vector<float>& ar_gradePerTable,
                                     verse::en_wearType wearType, float seriesPer,
                                     const std::string& seriesCode) {
    using enum verse::en_wearType;
    constexpr verse::en_wearType families[] = {armor, armor, armor, armor, acc, acc, weapon};
    // Parts outside the wanted family keep weight 0, and the rest keep their usual proportions:
    // for acc that is neck 5.3 against ring 10.7. If no weight were left, getRandomIndex would
    // give the last index, the weapon.
    std::vector<float> weights(std::size(families));
    for (size_t part = 0; part < weights.size(); ++part) {
        if (wearType == all || wearType == families[part]) weights[part] = partPerTable.at(part);
    }
    return makeGachaItem(parent, ar_gradePerTable, getRandomIndex(weights), seriesPer, seriesCode);
}

Object& itemGenerator::makeDungeonItem() {
    const auto [f, r] = depth();
    // The three weights are for the current world's number as grade and the two grades above it.
    // At f 0 and r 1 they are 80, 30, 0; at f 1 and r 0 they are 40, 35, 20.
    return makeDropOfGrade({40 * f + 80 * r, 35 * f + 30 * r, 20 * f}, core::data->currentWorld);
}

Object& itemGenerator::makeDungeonBossItem() {
    const auto [f, r] = depth();
    return makeDropOfGrade({30 * f + 40 * r, 25 * f + 10 * r, 12 * f + 3 * r}, core::data->currentWorld + 1);
}

Object& itemGenerator::makeDropOfGrade(const std::vector<float>& weights, int lowestGrade) {
    const int lv = verse::GradeToRandomItemLv(getRandomIndex(weights) + lowestGrade);
    // The dereference relies on partPerTable having no more than seven entries, since a part
    // beyond the weapon gives null.
    return *makeRandomItem(nullptr, lv, dungeonSeriesPer, "", -1, -1);
}

}  // namespace murko
