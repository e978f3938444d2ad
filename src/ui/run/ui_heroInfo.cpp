/*
 * Builds the hero's stat sheet as one string and puts it into tx_stat. Each section function turns
 * a part of the hero into finished lines, check() joins them in a fixed order, and the small
 * helpers do the labelling and number formatting. Nothing here listens for changes, so the text
 * shows the stats as they were at the last check().
 */
#include "ui/run/ui_heroInfo.h"

#include "engine/content/type.h"
#include "engine/widgets/label.h"
#include "record/strings/localStr.h"
#include "record/verse.h"
#include "units/hero/hero.h"

namespace murko {

namespace {

using engine::format;

template <class T>
std::string line(std::string_view key, const T& value) {
    return format("{0} : {1}\n", localStr::getStr(key), value);
}

std::string bonus(float share) { return "(" + verse::toStringPercent(share, true, "F1") + ")"; }

template <class T>
std::string line(std::string_view key, const T& value, float share) {
    return line(key, format("{0} {1}", value, bonus(share)));
}

// Takes a share, not a percentage: 0.25 is scaled to 25 before the pattern is applied.
std::string percent(float share, std::string_view pattern) {
    return localStr::percent(localStr::number(share * 100, pattern));
}

std::string rank(const hero& h) {
    // The experience range may be empty; the float division by zero does not stop the program, and
    // the check below prints 0 instead. With minExp 100, maxExp 300 and exp 150 this gives 0.25,
    // shown as 25.
    const float progress = static_cast<float>(h.exp() - h.minExp) / static_cast<float>(h.maxExp - h.minExp);
    return format("{0} {1} / {2}\n", localStr::getStr("stat_lv"), h.lv,
                  localStr::getStr("hero_" + h.stat_class)) +
           line("stat_combat", localStr::count(h.stat_combat())) +
           line("stat_exp", percent(h.maxExp > h.minExp ? progress : 0, "F0"));
}

std::string attributes(const hero& h) {
    return line("stat_str", h.stat_str) + line("stat_dex", h.stat_dex) + line("stat_int", h.stat_int) +
           line("stat_con", h.stat_con);
}

std::string damage(const hero& h) {
    return line("stat_physicalDmg", localStr::count(h.physicalDmg), h.physicalDmgPer) +
           line("stat_magicalDmg", localStr::count(h.magicalDmg), h.magicalDmgPer) +
           line("stat_f_dmgMultiply", verse::toStringPercent(h.dmgMultiply, false, "F1"));
}

std::string tricks(const hero& h) {
    return line("stat_criticalChance", percent(h.criticalChance, "F1")) +
           line("stat_criticalMultiply", percent(h.criticalMultiply, "F1")) +
           line("stat_backAttackDmg", percent(h.backAttackDmg, "F1")) +
           line("stat_lifeSteal", percent(h.lifeSteal, "F2")) +
           line("stat_dmgReflection", percent(h.dmgReflection, "F2"));
}

std::string pools(const hero& h) {
    // maxHpMultiply is a factor, so 1 is taken off to show it as a bonus: 1.2 gives a share of
    // 0.2.
    return line("stat_maxHp", format("{0} {1}{2}", localStr::count(h.maxHp), bonus(h.maxHpPer),
                                     bonus(h.maxHpMultiply - 1))) +
           line("stat_hpRegen", localStr::number(h.hp_regen, "F1"), h.hp_regenPer) +
           line("stat_maxMp", localStr::count(h.maxMp), h.maxMpPer) +
           line("stat_mpRegen", localStr::number(h.mp_regen, "F1"), h.mp_regenPer);
}

std::string defence(const hero& h) {
    return line("stat_maxPhysicalProtect", h.maxPhysicalProtect()) +
           line("stat_maxMagicalProtect", h.maxMagicalProtect()) +
           line("stat_blockChance", percent(h.blockChance, "F2")) +
           line("stat_f_getDmgMultiply", verse::toStringPercent(h.getDmgMultiply, false, "F1"));
}

}  // namespace

void ui_heroInfo::describe(Type<ui_heroInfo>& type) { type.field("tx_stat", &ui_heroInfo::tx_stat); }
ENGINE_COMPONENT(ui_heroInfo);

void ui_heroInfo::on_enable() {
    // The first enabling only clears the flag; the sheet is written from the second one on.
    if (!std::exchange(first, false)) check();
}

void ui_heroInfo::check() {
    const Ref<hero> player = hero::instance();
    if (!player) return;
    std::string sheet;
    // The order here is the order on the sheet. The list compiles only while the sections share
    // one signature, and the added line break leaves an empty line after each.
    for (const auto section : {rank, attributes, damage, tricks, pools, defence}) {
        sheet += section(*player) + "\n";
    }
    tx_stat->set_text(sheet + line("stat_moveSpeed", localStr::number(player->moveSpeed() * 100, "F0")));
}

}  // namespace murko
