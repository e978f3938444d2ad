// The pieces from which every kind of skill writes its description.
#include "equipment/skills/equip_skill.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "record/verse.h"
#include "run/gameUtil.h"
#include "units/buff.h"

namespace murko {

using engine::format;
using verse::Translate;

std::string equip_skill::highlighted(const std::string& text) {
    return "<color=#ff00ffff>" + text + "</color>";
}

// A template without info gives an empty string, so it can be passed to format() unchecked.
std::string equip_skill::nameDesc(const Template& pre) {
    const info* named = pre.get<info>();
    return named ? highlighted(named->localName()) : std::string();
}

std::string equip_skill::maxTimesDesc(int times) { return " " + format(Translate("equip_maxTimes"), times); }

std::string equip_skill::dmgDesc(const lvRange* range) const {
    return gameUtil::getSkillDmgDesc(*this, range, 1);
}

std::string equip_skill::countDesc(Vec2 pair, const lvRange* range, read_at level) const {
    return highlighted(relativeFloatDesc(pair, range, level));
}

// Shared layout of the values that may grow: print turns one number into text, and this decides
// whether one number or a before and after pair is shown. Integers, decimals and percentages
// differ just in the print they pass in.
template <class Print>
std::string equip_skill::relativeDesc(Vec2 pair, const lvRange* range, read_at level, Print print) const {
    const bool own = level == read_at::ownLv;
    const auto at = [&](int n) { return print(gameUtil::valueToFloatByLv(pair, n)); };
    // One number is enough when there is no range, when the pair does not grow, or when gear is
    // read at its own level, which ownLv() fixes at 1 whatever the range says.
    if (!range || pair.y == 0 || (own && onWear())) return at(own ? ownLv() : relativeLv());
    return format("{0}{1} {2} {3}{4}", core::str_changeL, at(own ? lv1(*range) : relativeLv1(*range)),
                  core::str_changeIcon, at(own ? lv2(*range) : relativeLv2(*range)), core::str_changeR);
}

std::string equip_skill::relativeIntDesc(Vec2 pair, const lvRange* range) const {
    return relativeDesc(pair, range, read_at::relativeLv,
                        [](float value) { return localStr::count(engine::floor_to_int(value)); });
}

std::string equip_skill::relativeFloatDesc(Vec2 pair, const lvRange* range, read_at level) const {
    return relativeDesc(pair, range, level, [](float value) { return localStr::number(value, "0.#"); });
}

std::string equip_skill::relativePercentDesc(Vec2 pair, const lvRange* range, bool usePlus,
                                             std::string_view rule, bool usePerMark, read_at level) const {
    return relativeDesc(pair, range, level, [&](float value) {
        return verse::toStringPercent(value, usePlus, rule, usePerMark);
    });
}

// The chance goes in front and the flags and the buff follow on lines of their own. The chance is
// that of the current level even when a range is given, and it disappears once it reaches 1. A
// kind that writes the buff into its own text must clear useDefaultBuffDesc, or the buff appears
// twice.
std::string equip_skill::addSubDesc(std::string text, const lvRange* range) const {
    if (affectPer() < 1) text = "[" + verse::toStringPercent(affectPer(), false, "F0", true) + "] " + text;
    if (bl_stack) text += "\n" + Translate("equip_stack");
    if (bl_enemyHitCombo) text += "\n" + Translate("equip_enemyHitCombo");
    if (canPassEnemy) text += "\n" + Translate("equip_canPassEnemy");
    if (useDefaultBuffDesc) text += buffDesc(range);
    return text;
}

// The pair (1, 1) grows by its whole base per level, so its value is the level itself. Without a
// range, level 1 is left out of the text.
std::string equip_skill::buffLevelDesc(const lvRange* range) const {
    if (range && buffLv_b < 0) return Translate("lv") + " " + relativeIntDesc({1, 1}, range) + " ";
    return buffLv() > 1 ? format("{0} {1} ", Translate("lv"), buffLv()) : "";
}

// The text key follows from chance and turns: a chance of 0.5 with a turn base of 0 selects
// "equip_buff_per0", a sure buff with turns "equip_buff". The chance pair is rewritten with its
// growth as a share of the base, so (0.2, 0.05) becomes (0.2, 0.25); a base of 0 gets no growth,
// which avoids dividing by it.
std::string equip_skill::buffDesc_noDetail(const lvRange* range) const {
    const buff* given = pre_buff.get<buff>();
    if (!given) return {};
    const std::string key =
        std::string(buffPer() >= 1 ? "equip_buff" : "equip_buff_per") + (buff_turn_b.x <= 0 ? "0" : "");
    // A chance grows by adding; this is the scaled pair with the same values.
    const Vec2 chance{buffPer_b.x, buffPer_b.x > 0 ? buffPer_b.y / buffPer_b.x : 0};
    std::string text =
        "\n" + format(Translate(key), highlighted(buffLevelDesc(range) + given->localName()),
                      relativeFloatDesc(buff_turn_b, range),
                      relativePercentDesc(chance, range, false, "F1", false, read_at::relativeLv));
    // The factor takes a third and converts to percent in one step: a chance of 0.6 becomes 19.998
    // and is printed as 20. buffPer() is capped at 1, so the figure stays at 33 or below.
    if (given->skipTurn) {
        // A boss shrugs off two such buffs in three.
        text += " " + format(Translate("equip_buff_perBoss"), localStr::number(buffPer() * 33.33f, "F0"));
    }
    return text;
}

// The explaining line is for items that are not worn; gear and set bonuses get the short form.
// With no buff the result is empty, so callers can append it without a check.
std::string equip_skill::buffDesc(const lvRange* range) const {
    const buff* given = pre_buff.get<buff>();
    if (!given || !showBuffDetailDesc()) return buffDesc_noDetail(range);
    return buffDesc_noDetail(range) + "\n" + given->localName() + " : " + Translate(pre_buff.name() + "_i");
}

}  // namespace murko
