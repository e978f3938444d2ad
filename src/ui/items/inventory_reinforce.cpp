/*
 * Runs the popup in which one item, the target, gains experience by consuming others. open and
 * close change the target through setTarget, check redraws the slots around it, and canDisassemble
 * decides what may be consumed, for the order of the lists and for the covers alike. disassemble
 * and reinforceToSeriesItem both end in co_finish, which saves, waits out the frame and redraws.
 * on_frame only keeps the help text, the experience and the bar current.
 */
#include "ui/items/inventory_reinforce.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "record/verse.h"
#include "ui/common/ui_slot_item.h"

namespace murko {
namespace {

// wearN 0 is a weapon, 1 to 4 are armor, and 5 upwards is acc.
verse::en_wearType familyOf(const equip& item) {
    constexpr int lastArmor = 4;
    if (item.wearN == 0) return verse::en_wearType::weapon;
    return item.wearN <= lastArmor ? verse::en_wearType::armor : verse::en_wearType::acc;
}

}  // namespace

void inventory_reinforce::describe(Type<inventory_reinforce>& type) {
    type.field("pop", &inventory_reinforce::pop);
    type.field("box_equip", &inventory_reinforce::box_equip);
    type.field("box_inven", &inventory_reinforce::box_inven);
    type.field("box_page", &inventory_reinforce::box_page);
    type.field("pre_bt_page", &inventory_reinforce::pre_bt_page);
    type.field("upgrade_slot", &inventory_reinforce::upgrade_slot);
    type.field("bar", &inventory_reinforce::bar);
    type.field("tx_exp", &inventory_reinforce::tx_exp);
    type.field("tx_help", &inventory_reinforce::tx_help);
    type.field("fx_reinforce", &inventory_reinforce::fx_reinforce);
    type.operation("openNull", &inventory_reinforce::openNull);
    type.operation("close", &inventory_reinforce::close);
    type.operation("testReinforce", &inventory_reinforce::testReinforce);
}
ENGINE_COMPONENT(inventory_reinforce);

void inventory_reinforce::on_create() {
    become_instance();
    ar_equip_slot = ui_slot_item::slotsIn(*box_equip);
    ar_inven_slot = ui_slot_item::slotsIn(*box_inven);
    fx_reinforce->set_active(false);
}

void inventory_reinforce::on_frame() {
    if (!isOpen()) return;
    tx_help->set_text(localStr::getStr(targetEquip ? "reinforce_help1" : "reinforce_help0"));
    // Both cases without a next level end here, so the division below runs only for a target that
    // can still grow.
    if (!targetEquip || targetEquip->reinforceLv >= maxReinforceLv) {
        tx_exp->set_text(targetEquip ? "MAX" : "-");
        bar->set_fill(targetEquip ? 1 : 0);
        return;
    }
    // Experience is a running total: exp 250 with a minExp of 200 and a maxExp of 400 reads 50 /
    // 200 and fills a quarter.
    const int earned = targetEquip->exp - targetEquip->minExp;
    const int needed = targetEquip->maxExp() - targetEquip->minExp;
    tx_exp->set_text(localStr::count(earned) + " / " + localStr::count(needed));
    bar->set_fill(static_cast<float>(earned) / static_cast<float>(needed));
}

void inventory_reinforce::setTarget(const Ref<Object>& item) {
    targetGbj = item;
    targetEquip = item ? item->get<equip>() : nullptr;
}

void inventory_reinforce::open(Ref<Object> item) {
    setTarget(item);
    // The page outlives the lobby, and a record from the cloud may own fewer.
    *page = std::min(*page, core::totalInvenPage());
    fx_reinforce->set_active(false);
    pop->set_active(true);
    check();
    while (box_page->child_count() < core::totalInvenPage()) engine::instantiate(pre_bt_page, &*box_page);
}

void inventory_reinforce::close() {
    // While there is a target, a call only drops it and leaves the popup open; it takes a second
    // one to close.
    if (targetGbj) {
        setTarget({});
        return check();
    }
    pop->set_active(false);
    if (core::instance()->scene() == core::en_scene::lobby) inventory::instance()->check(false);
}

// Pages count from 1; check takes one off to find the page's first item.
void inventory_reinforce::setPage(int n) {
    *page = n;
    check();
}

// Food must be of the target's family and no higher in grade: a grade 2 weapon takes weapons up to
// grade 2. The target itself and anything tagged item_equip are ruled out, and a target at the
// highest level takes nothing.
bool inventory_reinforce::canDisassemble(const Ref<Object>& item) const {
    if (!item || !targetEquip || item.get() == targetGbj.get() || item->tag() == "item_equip") return false;
    const equip& food = *item->get<equip>();
    return food.grade_int() <= targetEquip->grade_int() && targetEquip->reinforceLv < maxReinforceLv &&
           familyOf(food) == familyOf(*targetEquip);
}

std::vector<equip*> inventory_reinforce::listItems(const Object& holder) const {
    std::vector<equip*> items;
    for (Object* child : holder.children_view()) {
        if (child->destroyed() || child == targetGbj.get()) continue;
        // Items that can be consumed go in at the very front and so come out in reverse: children
        // a, x, b, of which only x is unfit, give b, a, x.
        items.insert(canDisassemble(child) ? items.begin() : items.end(), child->get<equip>());
    }
    return items;
}

void inventory_reinforce::check() {
    upgrade_slot->updateIcon(targetGbj);
    upgrade_slot->gbj_cover->set_active(false);

    std::vector<equip*> bag = listItems(*core::instance()->box_wear_inven);
    std::ranges::stable_sort(
        bag, [&](const equip* a, const equip* b) { return inventory::sortsBefore(*a, *b, alignType); });
    // Partitioning stably after the sort keeps the order of alignType inside both groups, with the
    // consumable items ahead. The other way round, the sort would mix the groups again.
    std::ranges::stable_partition(bag, [&](const equip* item) { return canDisassemble(item->object()); });
    showItems(ar_inven_slot, bag, static_cast<size_t>(*page - 1) * inventory::invenSlotCountPerPage);
    showItems(ar_equip_slot, listItems(*core::instance()->box_wear_equip()), 0);
}

void inventory_reinforce::showItems(const std::vector<Ref<ui_slot_item>>& slots,
                                    const std::vector<equip*>& items, size_t first) const {
    for (size_t index = first; const Ref<ui_slot_item>& slot : slots) {
        if (index >= items.size()) {
            slot->updateIcon({});
            continue;
        }
        const Ref<Object> item = items[index++]->object();
        // Passing false leaves the cover to the next line, where it marks what the target cannot
        // consume. With no target, nothing is covered.
        slot->updateIcon(item, -1, false);
        slot->gbj_cover->set_active(targetGbj && !canDisassemble(item));
    }
}

void inventory_reinforce::disassemble(Object& item) {
    // The level is noted first because the effect plays only if the gained experience changes it.
    // The item is destroyed last, as getReinforceExp still needs it.
    const int before = targetEquip->reinforceLv;
    targetEquip->getReinforceExp(item);
    item.destroy();
    start(co_finish(targetEquip->reinforceLv != before));
}

void inventory_reinforce::reinforceToSeriesItem(const std::string& code) {
    // Without a code, one is drawn at random from ar_seriesCode.
    targetEquip->seriesType = code.empty() ? verse::getRandom(core::instance()->ar_seriesCode) : code;
    if (targetEquip->isEquipped()) {
        inventory::instance()->checkSeries();
        inventory::instance()->check(true);
    }
    start(co_finish(true));
}

Routine inventory_reinforce::co_finish(bool celebrate) {
    // At once, so that no commit holds the price without what it bought.
    core::instance()->save_wear();
    // Switched off now and on after the frame's end, an effect still active from the last time
    // starts anew.
    fx_reinforce->set_active(false);
    co_await engine::end_of_frame();
    if (celebrate) fx_reinforce->set_active(true);
    check();
}

void inventory_reinforce::testReinforce() {
    if (!targetEquip) return;
    // Grants a level without consuming an item, and redraws without the effect.
    targetEquip->reinforceLvUp();
    check();
}

}  // namespace murko
