/*
 * Registers the stat pairs of an item, reads them at a level and writes them as description lines.
 * One table drives both registration and text, linking each pair to its saved name, text key and
 * unit. Typed getters in the class go through whole() or scaled(), which fall back to the item's
 * own stat level when no level is given. The text takes the same route to the level but formats
 * straight from the pair, once, or twice when a level range is compared.
 */
#include "equipment/equip_stats.h"

#include "engine/content/type.h"
#include "equipment/equip.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "record/verse.h"
#include "run/gameUtil.h"

namespace murko {
namespace {

/// How a stat is written. The first three are not shown when negative.
enum class Unit { metres, whole, fine, signedWhole, percent, finePercent, factor };

// The member pointer lets one constant row serve every equip_stats object.
struct Stat {
    const char* field;
    equip_stats::Pair pair;
    const char* key;
    Unit unit;
};

// The row order is the order of the description lines. A flat stat and its percentage share a text
// key and differ only by unit, as physicalDmg_b and physicalDmgPer_b do. skillUseCount_b is an
// int, not a pair, so it has no row and no line.
constexpr Stat stats[] = {
    {"reach_b", &equip_stats::reach_b, "stat_reach", Unit::metres},
    {"stat_str_b", &equip_stats::stat_str_b, "stat_str", Unit::whole},
    {"stat_dex_b", &equip_stats::stat_dex_b, "stat_dex", Unit::whole},
    {"stat_int_b", &equip_stats::stat_int_b, "stat_int", Unit::whole},
    {"stat_con_b", &equip_stats::stat_con_b, "stat_con", Unit::whole},
    {"physicalDmg_b", &equip_stats::physicalDmg_b, "stat_physicalDmg", Unit::whole},
    {"physicalDmgPer_b", &equip_stats::physicalDmgPer_b, "stat_physicalDmg", Unit::percent},
    {"magicalDmg_b", &equip_stats::magicalDmg_b, "stat_magicalDmg", Unit::whole},
    {"magicalDmgPer_b", &equip_stats::magicalDmgPer_b, "stat_magicalDmg", Unit::percent},
    {"maxHp_b", &equip_stats::maxHp_b, "stat_maxHp", Unit::whole},
    {"maxHpPer_b", &equip_stats::maxHpPer_b, "stat_maxHp", Unit::percent},
    {"hpRegen_b", &equip_stats::hpRegen_b, "stat_hpRegen", Unit::fine},
    {"hpRegenPer_b", &equip_stats::hpRegenPer_b, "stat_hpRegen", Unit::percent},
    {"maxMp_b", &equip_stats::maxMp_b, "stat_maxMp", Unit::whole},
    {"maxMpPer_b", &equip_stats::maxMpPer_b, "stat_maxMp", Unit::percent},
    {"mpRegen_b", &equip_stats::mpRegen_b, "stat_mpRegen", Unit::fine},
    {"mpRegenPer_b", &equip_stats::mpRegenPer_b, "stat_mpRegen", Unit::percent},
    {"maxPhysicalProtect_b", &equip_stats::maxPhysicalProtect_b, "stat_maxPhysicalProtect",
     Unit::signedWhole},
    {"maxMagicalProtect_b", &equip_stats::maxMagicalProtect_b, "stat_maxMagicalProtect", Unit::signedWhole},
    {"blockChance_b", &equip_stats::blockChance_b, "stat_blockChance", Unit::finePercent},
    {"maxStemina_b", &equip_stats::maxStemina_b, "stat_maxStemina", Unit::signedWhole},
    {"moveSpeedMultiply_b", &equip_stats::moveSpeedMultiply_b, "stat_moveSpeedMultiply", Unit::percent},
    {"criticalChance_b", &equip_stats::criticalChance_b, "stat_criticalChance", Unit::percent},
    {"criticalMultiply_b", &equip_stats::criticalMultiply_b, "stat_criticalMultiply", Unit::percent},
    {"lifeSteal_b", &equip_stats::lifeSteal_b, "stat_lifeSteal", Unit::finePercent},
    {"dmgReflection_b", &equip_stats::dmgReflection_b, "stat_dmgReflection", Unit::finePercent},
    {"backAttackDmg_b", &equip_stats::backAttackDmg_b, "stat_backAttackDmg", Unit::percent},
    {"moreCoin_b", &equip_stats::moreCoin_b, "stat_moreCoin", Unit::percent},
    {"f_dmgMultiply_b", &equip_stats::f_dmgMultiply_b, "stat_f_dmgMultiply", Unit::factor},
    {"f_getDmgMultiply_b", &equip_stats::f_getDmgMultiply_b, "stat_f_getDmgMultiply", Unit::factor},
    {"f_maxHpMultiply_b", &equip_stats::f_maxHpMultiply_b, "stat_f_maxHpMultiply", Unit::factor},
};

// Looks at the base alone: a pair of {0, 1} stays hidden however much it would grow. A factor is
// neutral at 1, not at 0.
bool isShown(float base, Unit unit) {
    if (unit == Unit::factor) return base != 1;
    // Relies on the order of Unit: metres, whole and fine must stay in front of the units that may
    // be negative.
    return unit <= Unit::fine ? base > 0 : base != 0;
}

std::string valueText(Vec2 pair, int lv, Unit unit) {
    constexpr const char* oneDecimal = "+0.#;-0.#";
    constexpr const char* twoDecimals = "+0.##;-0.##";
    const float value = gameUtil::valueToFloatByLv(pair, lv);
    switch (unit) {
        case Unit::metres: return "+" + localStr::number(value, "0.###") + "m";
        case Unit::whole:
        case Unit::signedWhole:
            // Uses the integer reading, as whole() does, so the text shows no fraction the hero
            // would not get.
            return localStr::number(static_cast<float>(gameUtil::valueToIntByLv(pair, lv)), oneDecimal);
        case Unit::fine: return localStr::number(value, twoDecimals);
        // Shares are stored as fractions, so 0.05 is shown as +5 percent.
        case Unit::percent: return localStr::percent(localStr::number(value * 100, oneDecimal));
        case Unit::finePercent: return localStr::percent(localStr::number(value * 100, twoDecimals));
        // A factor is shown as its distance from 1: 1.2 gives 0.2, a gain, and 0.9 gives a loss of
        // a tenth.
        case Unit::factor: return verse::toStringPercent(value - 1, true, "F1");
    }
    return {};
}

}  // namespace

void equip_stats::describe(Type<equip_stats>& type) {
    type.base<equip_option>();
    type.field("skillUseCount_b", &equip_stats::skillUseCount_b);
    // The field string is the name the pair is registered under, so renaming it changes what the
    // data must contain.
    for (const Stat& stat : stats) type.saved(stat.field, stat.pair);
}
ENGINE_COMPONENT(equip_stats);

int equip_stats::statLv() const {
    const auto* item = get<equip>();
    return item ? item->statLv() : 1;
}

// For stats that are added as integers. With the limit of 10,000,000, over 200 such values still
// fit in an int.
int equip_stats::whole(Vec2 pair, Level lv) const {
    constexpr int most = 10'000'000;  // whatever a save holds, the hero's sums cannot overflow
    // Tests whether a level was given, not whether it is zero, so level 0 is used as passed.
    return engine::clamp(gameUtil::valueToIntByLv(pair, lv ? *lv : statLv()), -most, most);
}

// Used for fractions, factors and reach. Unlike whole(), it applies no limit.
float equip_stats::scaled(Vec2 pair, Level lv) const {
    return gameUtil::valueToFloatByLv(pair, lv ? *lv : statLv());
}

// Lines are parted by "\n" with none at the end, because equip::updatedDesc() adds that itself.
std::string equip_stats::updatedDesc(const lvRange* range) {
    const auto* item = get<equip>();
    std::string text;
    for (const Stat& stat : stats) {
        const Vec2 pair = this->*stat.pair;
        if (!isShown(pair.x, stat.unit)) continue;
        if (!text.empty()) text += "\n";
        text += localStr::getStr(stat.key) + " ";
        // The before and after form needs an item to turn level and reinforce level into a stat
        // level, and a positive growth. Otherwise one value at the present level is written.
        if (range && item && pair.y > 0) {
            text += valueText(pair, item->statLv(range->lv1, range->rf1), stat.unit) + " " +
                    core::str_changeIcon + " " +
                    valueText(pair, item->statLv(range->lv2, range->rf2), stat.unit);
        } else {
            text += valueText(pair, statLv(), stat.unit);
        }
    }
    return text;
}

}  // namespace murko
