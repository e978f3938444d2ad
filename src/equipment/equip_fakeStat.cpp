/*
 * Keeps a set of display-only stats and turns them into one bracketed line of text. Three tables
 * pair a name with a member pointer, and describe() and updatedDesc() both walk them, so a new row
 * is registered and written at once. The tables differ in how the text key is made and in which
 * values are shown. Stats that fit no table are handled by hand in both methods.
 */
#include "equipment/equip_fakeStat.h"

#include "engine/content/type.h"
#include "equipment/equip.h"
#include "record/strings/localStr.h"

namespace murko {
namespace {

using Self = equip_fakeStat;
// A member pointer names a field without an object, so the same row serves registration and
// reading through this->*.
template <class T>
using Named = std::pair<const char*, T Self::*>;

// These names already are text keys, so updatedDesc() uses them with no prefix.
constexpr Named<int> primaries[] = {{"stat_str", &Self::stat_str},
                                    {"stat_dex", &Self::stat_dex},
                                    {"stat_int", &Self::stat_int},
                                    {"stat_con", &Self::stat_con}};
// The text key is "stat_" plus the name, and values of zero or below are left out.
constexpr Named<float> amounts[] = {{"physicalDmg", &Self::physicalDmg},
                                    {"magicalDmg", &Self::magicalDmg},
                                    {"maxHp", &Self::maxHp},
                                    {"hpRegen", &Self::hpRegen},
                                    {"maxMp", &Self::maxMp}};
// Fractions that are shown as percentages, negative ones included.
constexpr Named<float> shares[] = {
    {"moveSpeedMultiply", &Self::moveSpeedMultiply}, {"criticalChance", &Self::criticalChance},
    {"criticalMultiply", &Self::criticalMultiply},   {"lifeSteal", &Self::lifeSteal},
    {"dmgReflection", &Self::dmgReflection},         {"backAttackDmg", &Self::backAttackDmg}};

// Zero or more takes the first pattern with a plus, a negative number the second.
std::string withSign(float value) { return localStr::number(value, "+0.#;-0.#"); }

}  // namespace

void equip_fakeStat::describe(Type<equip_fakeStat>& type) {
    type.base<equip_option>();
    type.field("at", &Self::at);
    for (const auto& [name, member] : primaries) type.field(name, member);
    for (const auto& [name, member] : amounts) type.field(name, member);
    type.field("maxMpPer", &Self::maxMpPer);
    type.field("mpRegen", &Self::mpRegen);
    type.field("maxStemina", &Self::maxStemina);
    for (const auto& [name, member] : shares) type.field(name, member);
}
ENGINE_COMPONENT(equip_fakeStat);

std::string equip_fakeStat::updatedDesc(const lvRange* /*range*/) {
    std::string text;
    // The separator goes in front of each entry but the first, so entries can be skipped freely.
    const auto add = [&](const std::string& key, const std::string& value) {
        text += (text.empty() ? "" : ", ") + localStr::getStr(key) + " " + value;
    };
    const std::string prefix = "stat_";

    const auto* item = get<equip>();
    // On a weapon the number stands bare, as its own value; on other items it is a signed bonus.
    if (at >= 1)
        add("stat_at", item && item->bl_weapon ? engine::to_text(at) : withSign(static_cast<float>(at)));
    for (const auto& [name, member] : primaries) {
        if (this->*member > 0) add(name, withSign(static_cast<float>(this->*member)));
    }
    for (const auto& [name, member] : amounts) {
        if (this->*member > 0) add(prefix + name, withSign(this->*member));
    }
    // Shares its text key with the flat maxMp, which is why it cannot sit in a table that derives
    // the key from the name.
    if (maxMpPer != 0) add("stat_maxMp", localStr::percent(withSign(maxMpPer * 100)));
    if (mpRegen > 0) add("stat_mpRegen", withSign(mpRegen));
    if (maxStemina != 0) add("stat_maxStemina", withSign(maxStemina));
    for (const auto& [name, member] : shares) {
        // A share of 0.15 becomes 15 and is written as "+15" before the percent step.
        if (this->*member != 0)
            add(prefix + name, localStr::percent(localStr::number(this->*member * 100, "+#;-#;0")));
    }
    return "(" + text + ")";
}

}  // namespace murko
