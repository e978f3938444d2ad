// The names and the description of an item.
#include "equipment/equip.h"
#include "equipment/equip_option.h"
#include "equipment/skills/self_skills.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "units/obj.h"

namespace murko {
namespace {

using Kind = equip::en_equipType;
using engine::format;

// Only worn gear that is bound to a hero gets this line. It brings its own leading line break, so
// an empty result leaves no gap below the name.
std::string ownerLine(const equip& item) {
    if (item.equipType != Kind::wear || !item.isBelonged()) return {};
    const auto* owner = core::instance()->getHeroPre(item.belong).get<info>();
    if (!owner) return {};
    return format("\n<color=#666666>{0} - {1}</color>", localStr::getStr("belonged"), owner->localName());
}

std::string change(const std::string& before, const std::string& after) {
    return before + " " + core::str_changeIcon + " " + after;
}

// Mana and turns are compared separately: the one whose growth is 0 is written once, even when a
// range is given. Only the two levels of the range count here, not its reinforce levels.
std::string costLine(const equip& skill, const lvRange* range) {
    const auto mana = [&](int lv) { return engine::to_text(skill.mp_cost(lv)); };
    const auto turns = [&](int lv) { return localStr::number(skill.coolTime(lv), "0.#"); };
    return format(
        "\n<size=42><sprite name=mpCost> : {0}     <sprite name=coolTime> : {1}</size>\n",
        range && skill.mp_cost_b.y != 0 ? change(mana(range->lv1), mana(range->lv2)) : mana(skill.lv),
        range && skill.coolTime_b.y != 0 ? change(turns(range->lv1), turns(range->lv2))
                                         : localStr::number(skill.coolTime(), "0.###"));
}

std::string requirementLine(const equip& skill) {
    using Weapon = equip::en_requireWeapon;
    // Past this check at least one need is written, so the heading never stands without an entry.
    if (skill.requireStatPoint <= 0 && skill.requireWeaponType == Weapon::none) return {};

    std::string needs;
    // A need that is not met is listed all the same, but in red.
    const auto add = [&](const std::string& need, bool met) {
        needs += (needs.empty() ? "" : ", ") + (met ? need : "<color=#ff0000>" + need + "</color>");
    };
    const auto addStat = [&](equip::en_requireStat stat, int points, bool met) {
        // Zero points mean that no such stat is asked for, so an unused second requirement adds
        // nothing.
        if (points >= 1) add(format("{0} {1}", localStr::getStr(engine::enum_name(stat)), points), met);
    };
    if (skill.requireWeaponType != Weapon::none) {
        // Any requirement other than the bow takes the melee text.
        const bool bow = skill.requireWeaponType == Weapon::needWeapon_bow;
        add(localStr::getStr(bow ? "equip_requireWeapon1" : "equip_requireWeapon0"),
            skill.bl_requireWeaponType());
    }
    addStat(skill.requireStat, skill.requireStatPoint, skill.bl_requireStat());
    addStat(skill.requireStat2, skill.requireStatPoint2, skill.bl_requireStat2());
    return "*" + localStr::getStr("equip_needStat") + " : " + needs + "\n";
}

// Expects an item with a series type, which updatedDesc() checks before the call.
std::string seriesLines(const equip& item) {
    constexpr const char* reached = "#54ff00";
    constexpr const char* unreached = "#b1b1b1";
    const std::string name = "'" + localStr::getStr("series_" + item.seriesType) + "'";
    std::string text =
        format("\n<color={0}>{1}</color>\n", reached, format(localStr::getStr("seriesOfSeal"), name));
    // An item that is not worn lights no step, even if the hero wears others of its series.
    const int worn = item.isEquipped() ? item.currentSeriesNum() : 0;
    // With four pieces worn, the lines for 2 and 4 are green and the one for 6 is grey.
    for (const int pieces : {2, 4, 6}) {
        auto* bonus = item.getSeriesOption_ghostPre(pieces).get<equip_option>();
        // A step without an option keeps its line with an empty text. desc() also gives nothing
        // when the option's useDesc is off.
        text += format("<color={0}>{1} : {2}\n", worn >= pieces ? reached : unreached,
                       format(localStr::getStr("nSeries"), pieces), bonus ? bonus->desc() : "");
    }
    return text;
}

}  // namespace

std::string equip::str_grade() const {
    return equipType == Kind::wear ? localStr::getStr(format("itemGrade{0}", grade_int())) : "";
}

// An explicit namePath wins. Without one, a rune has no name, and other kinds build the key from
// kind and object name: a skill object called "x" gives "skill_x", or "buff_x" if it carries
// equip_self_buff.
std::string equip::cName() const {
    if (!namePath.empty()) return localStr::getStr(namePath);
    if (equipType == Kind::rune) return {};
    const bool buff = equipType == Kind::skill && get<equip_self_buff>();
    return localStr::getStr((buff ? "buff" : engine::enum_name(equipType)) + "_" + object().name());
}

std::string equip::nameWithGrade() const {
    std::string prefix;
    // Grades 0 and 1 get no tag. Grade 2 is the first that does, and reads index 1 of the colours.
    if (grade_int() > 1) {
        const Color color = core::instance()->ar_itemGradeColor_name.at(static_cast<size_t>(grade_int() - 1));
        prefix = format("<color=#{0}>[{1}]", engine::to_hex(color).substr(0, 6), str_grade());
    }
    return prefix + " " + cName() + "</color>";
}

// Puts the text together from top to bottom: name and owner, the options' lines, then cost and
// needs for a skill, then the series. A card skips the name part, and a nameless item gets no
// empty size tag.
std::string equip::updatedDesc(const lvRange* range) {
    std::string text;
    if (equipType != Kind::card) {
        if (!cName().empty()) text += "<size=42>" + nameWithGrade() + "</size>";
        text += ownerLine(*this);
        if (equipType != Kind::rune) text += "\n\n";
    }
    for (equip_option* option : object().get_all_below<equip_option>()) {
        // Calls updatedDesc() directly to pass the range on, so useDesc is not asked here. Options
        // that return nothing leave no blank line.
        const std::string lines = option->updatedDesc(range);
        if (!lines.empty()) text += lines + "\n";
    }
    if (equipType == Kind::skill) text += costLine(*this, range) + requirementLine(*this);
    if (hasSeriesType()) text += seriesLines(*this);
    return text;
}

}  // namespace murko
