#include "equipment/hero_equip.h"

#include <algorithm>

#include "engine/content/type.h"
#include "equipment/equip.h"
#include "equipment/inventory.h"
#include "equipment/prepare_uses.h"
#include "record/core.h"
#include "run/floor/map.h"
#include "ui/common/ui_manager.h"
#include "ui/hud/ui_skillBar.h"
#include "ui/quests/alarm.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

constexpr std::string_view replacePanel = "skillChange";

/// How often the holders are looked through for options that came otherwise than through `equip`, such as
/// set bonuses, and the floor for new kinds of monster; and how long a frame may spend on building what
/// they make.
constexpr int framesBetweenLooks = 30;
constexpr double prepareSliceSeconds = 0.00025;

void moveUnder(Object& item, Object& holder) {
    item.set_parent(&holder);
    item.set_local_position({});
}

void redrawSkillBar() {
    if (const auto bar = ui_skillBar::instance()) bar->updateEquipAll();
}

void markStatsStale() {
    if (const auto player = hero::instance()) player->bl_equipChanged = true;
}

/// Adds the item's level to its namesake among `held`. False when there is none.
bool mergeInto(std::span<const Ref<Object>> held, const Object& item) {
    const auto same =
        std::ranges::find_if(held, [&](const auto& own) { return own && own->name() == item.name(); });
    if (same == held.end()) return false;
    (*same)->get<equip>()->lv += item.get<equip>()->lv;
    return true;
}

}  // namespace

void hero_equip::describe(Type<hero_equip>& type) {
    type.field("box_equip", &hero_equip::box_equip);
    type.field("box_skill", &hero_equip::box_skill);
    type.field("box_passive", &hero_equip::box_passive);
    type.field("box_card", &hero_equip::box_card);
    type.field("box_passive_b", &hero_equip::box_passive_b);
    type.field("box_tmp", &hero_equip::box_tmp);
    type.operation("skill_changeToSlot", &hero_equip::skill_changeToSlot);
    type.operation("skill_changeCancel", &hero_equip::skill_changeCancel);
}
ENGINE_COMPONENT(hero_equip);

// A continued run has put its items back into the holders by now.
void hero_equip::on_start() {
    for (int i = 0; i < box_skill->child_count(); ++i) {
        Object& skill = box_skill->child(i);
        ar_skillSlot.at(static_cast<size_t>(i)) = skill;
        skill.get<murko::equip>()->hideSkin();
    }
    ar_passiveSlot.assign(box_passive->children_view().begin(), box_passive->children_view().end());
    redrawSkillBar();
    // The run was saved while the player was choosing a slot: ask again.
    if (box_tmp->child_count() > 0) takeSkill(box_tmp->child(0));
    start(co_prepareUses());
}

Routine hero_equip::co_prepareUses() {
    prepare_uses uses;
    for (;;) {
        for (int frame = 0; frame < framesBetweenLooks && !_gained; ++frame) co_await engine::next_frame();
        _gained = false;
        // What the hero has; not the passives that are only offered, which may never be taken.
        std::vector<Ref<Object>> holders{box_skill, box_passive, box_card, box_tmp};
        if (const auto record = core::instance()) {
            holders.push_back(record->box_wear_equip());
            holders.push_back(record->box_series);
        }
        for (const Ref<Object>& holder : holders)
            if (holder) uses.look(*holder);
        if (const auto floor = map::instance(); floor && floor->box_enemy)
            uses.lookAtKinds(*floor->box_enemy);
        while (uses.advance(prepareSliceSeconds)) co_await engine::next_frame();
    }
}

const std::array<Ref<Object>, 8>& hero_equip::ar_wearSlot() { return inventory::instance()->ar_wear_equip; }

int hero_equip::getEmptySlot() const {
    const auto empty = std::ranges::find_if(ar_skillSlot, [](const auto& skill) { return !skill; });
    return empty == ar_skillSlot.end() ? -1 : static_cast<int>(empty - ar_skillSlot.begin());
}

void hero_equip::startingSetup() {
    const hero& player = *hero::instance();
    for (const Template& skill : player.ar_baseSkill)
        copyGet_skill_direct(skill, engine::floor_to_int(map::dStartSkillFactor()));
    for (const Template& passive : player.ar_passive) engine::instantiate(passive, &*box_passive_b);
}

void hero_equip::copyGet_skill_direct(const Template& skill, int lv) {
    const int slot = getEmptySlot();
    if (slot < 0) return;
    Object& copy = engine::instantiate(skill);
    copy.get<murko::equip>()->lv = lv;
    fillSlot(slot, copy);
}

void hero_equip::equip(Object& item) {
    _gained = true;
    using Kind = murko::equip::en_equipType;
    switch (item.get<murko::equip>()->equipType) {
        case Kind::wear: takeWear(item); break;
        case Kind::skill: takeSkill(item); break;
        case Kind::passive: takePassive(item); break;
        case Kind::card: moveUnder(item, *box_card); break;
        case Kind::rune: break;
    }
}

void hero_equip::takeWear(Object& item) {
    if (inventory::left_wear_inventory_slot_num() <= 0) return;
    moveUnder(item, *core::instance()->box_wear_inven);
    item.get<murko::equip>()->setAutoSave(false);
    core::instance()->save_wear();
    alarm::addCount("ingameEquip", 1);
}

void hero_equip::takeSkill(Object& item) {
    if (mergeInto(ar_skillSlot, item)) {
        redrawSkillBar();
        item.destroy();
        markStatsStale();
    } else if (const int slot = getEmptySlot(); slot >= 0) {
        fillSlot(slot, item);
    } else {
        // One that was left waiting would otherwise act for the rest of the run without a slot.
        if (tmp_slot && tmp_slot.get() != &item) tmp_slot->destroy();
        tmp_slot = item;
        moveUnder(item, *box_tmp);
        ui_manager::open(replacePanel);
    }
}

void hero_equip::takePassive(Object& item) {
    if (!mergeInto(ar_passiveSlot, item)) ar_passiveSlot.emplace_back(engine::duplicate(item, &*box_passive));
    markStatsStale();
}

void hero_equip::fillSlot(int n, Object& skill) {
    skill.set_tag("item_equip");
    ar_skillSlot.at(static_cast<size_t>(n)) = skill;
    moveUnder(skill, *box_skill);
    // A continued run reads the slots from the children's order.
    skill.set_sibling_index(n);
    skill.get<murko::equip>()->hideSkin();
    markStatsStale();
    redrawSkillBar();
}

void hero_equip::skill_changeToSlot(int n) {
    if (const Ref<Object> skill = std::exchange(tmp_slot, {})) {
        if (const Ref<Object> old = ar_skillSlot.at(static_cast<size_t>(n))) old->destroy();
        fillSlot(n, *skill);
    }
    ui_manager::close(replacePanel);
}

void hero_equip::skill_changeCancel() {
    if (tmp_slot) tmp_slot->destroy();
    ui_manager::close(replacePanel);
}

void hero_equip::checkAll() {
    redrawSkillBar();
    hero::instance()->checkStats(false, false);
}

}  // namespace murko
