/*
 * Keeps the worn slots, the bag's widgets and the set bonuses in step with the item objects. An
 * item's parent among the holders in core decides whether it is worn or in the bag, and check
 * rebuilds ar_wear_equip and the widgets from that. Putting on and taking off first move the
 * object, then go through wearChanged, which saves, rebuilds the bonuses and refreshes. Removal
 * saves at once but refreshes at the end of the frame.
 */
#include "equipment/inventory.h"

#include <algorithm>
#include <tuple>

#include "engine/content/type.h"
#include "equipment/equip.h"
#include "record/core.h"
#include "record/sound/sound_manager.h"
#include "ui/common/ui_slot_item.h"
#include "ui/items/ui_inventory_wear.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

constexpr size_t firstRing = 6, secondRing = 7;
constexpr int fullSet = 6;
constexpr Vec3 outOfSight{999, 999, 999};

// Destroyed children are skipped because they can still be listed under their holder, so counts
// are right straight after a destroy. A null holder gives an empty list.
std::vector<equip*> itemsIn(const Ref<Object>& holder) {
    std::vector<equip*> items;
    if (!holder) return items;
    for (const Object* child : holder->children_view()) {
        if (auto* item = child->destroyed() ? nullptr : child->get<equip>()) items.push_back(item);
    }
    return items;
}

std::vector<equip*> wornItems() { return itemsIn(core::instance()->box_wear_equip()); }

void putInBag(Object& item) {
    item.set_parent(&*core::instance()->box_wear_inven, engine::Keep::local);
    item.set_tag("item");
}

}  // namespace

void inventory::describe(Type<inventory>& type) { type.operation("clearInven", &inventory::clearInven); }
ENGINE_COMPONENT(inventory);

int inventory::invenSlotCount() { return core::totalInvenPage() * invenSlotCountPerPage; }

int inventory::left_wear_inventory_slot_num() {
    return invenSlotCount() - static_cast<int>(bagItems().size());
}

std::vector<equip*> inventory::bagItems() { return itemsIn(core::instance()->box_wear_inven); }

Template inventory::setBonus(const std::string& code, int pieces) {
    return Template::load(engine::format("equip/setOption/{0}{1}", code, pieces));
}

std::map<std::string, int> inventory::getAbleSeriesList() {
    std::map<std::string, int> pieces;
    for (const murko::equip* item : wornItems()) {
        if (item->hasSeriesType()) ++pieces[item->seriesType];
    }
    return pieces;
}

inventory::en_align inventory::nextAlign(en_align order) {
    return static_cast<en_align>((static_cast<int>(order) + 1) % en_align_count);
}

// Under get nothing goes before anything else. Under series, pieces that have a set come first,
// then the code decides.
bool inventory::sortsBefore(const murko::equip& a, const murko::equip& b, en_align order) {
    switch (order) {
        case en_align::get: break;
        case en_align::grade: return a.grade() > b.grade();
        case en_align::part: return std::tie(a.wearN, a.weaponTypeN) < std::tie(b.wearN, b.weaponTypeN);
        case en_align::series:
            return a.hasSeriesType() != b.hasSeriesType() ? a.hasSeriesType() : a.seriesType < b.seriesType;
    }
    return false;
}

void inventory::connectToUi() {
    if (const auto screen = ui_inventory_wear::instance()) {
        connectToUi(*screen->ui_box_wear_inventory, *screen->ui_box_wear_equip);
    } else {
        check(false);
    }
}

void inventory::connectToUi(const Object& bagSlots, const Object& wornSlots) {
    ar_wear_inventory_slot = ui_slot_item::slotsIn(bagSlots);
    ar_wear_equip_slot = ui_slot_item::slotsIn(wornSlots);
    check(false);
}

void inventory::check(bool bl_checkLook) {
    findWorn();
    redraw();
    if (const auto player = hero::instance()) {
        player->bl_equipChanged = true;
        player->checkStats(false, bl_checkLook);
    }
}

// The slots are emptied first because slotFor looks at which ring slots this pass has already
// filled: the first ring found gets 6, the second 7.
void inventory::findWorn() {
    ar_wear_equip = {};
    for (const murko::equip* item : wornItems()) ar_wear_equip.at(slotFor(*item)) = item->object();
}

// With slot 6 taken and 7 free, a ring goes to 7. With both taken it gets 6, so equip swaps out
// the ring there.
size_t inventory::slotFor(const murko::equip& item) const {
    const auto part = static_cast<size_t>(item.wearN);
    return part == firstRing && ar_wear_equip[firstRing] && !ar_wear_equip[secondRing] ? secondRing : part;
}

void inventory::redraw() {
    for (size_t i = 0; i < ar_wear_equip_slot.size(); ++i) {
        if (ar_wear_equip_slot[i]) ar_wear_equip_slot[i]->updateIcon(ar_wear_equip.at(i));
    }

    std::vector<murko::equip*> items = bagItems();
    if (alignType != en_align::get) {
        std::ranges::stable_sort(
            items, [&](const auto* a, const auto* b) { return sortsBefore(*a, *b, alignType); });
        // Stable, so the chosen order survives within both groups: what can be equipped, then the
        // rest.
        std::ranges::stable_partition(items, &murko::equip::canEquip);
    }
    // Pages count from 1, so page 2 starts at item 24. Slots past the last item are given null,
    // and the index also advances over dead widgets so that the others keep their places.
    auto index = static_cast<size_t>(*ui_inventory_wear::page - 1) * invenSlotCountPerPage;
    for (const Ref<ui_slot_item>& slot : ar_wear_inventory_slot) {
        if (slot) slot->updateIcon(index < items.size() ? &items[index]->object() : nullptr);
        ++index;
    }
}

void inventory::checkSeries() {
    Object& holder = *core::instance()->box_series;
    for (Object* bonus : holder.children()) {
        if (bonus->destroyed()) continue;
        bonus->set_parent(nullptr);
        bonus->destroy();
    }
    skin_backCode.clear();

    for (const auto& [code, worn] : getAbleSeriesList()) {
        // Five worn pieces give the bonuses for 2 and 4; seven or eight still stop at 6. A bonus
        // without a template is passed over.
        for (int pieces = 2; pieces <= std::min(worn, fullSet); pieces += 2) {
            if (const Template bonus = setBonus(code, pieces))
                engine::instantiate(bonus, outOfSight, {}, &holder);
        }
        if (worn >= fullSet) skin_backCode = code;
    }
}

void inventory::equip(Object& item) {
    auto& record = *item.get<murko::equip>();
    if (!record.isBelonged()) record.belong = core::instance()->selectedHeroCode();

    // Has to come before the item is moved, or the item could be found as its own occupant.
    findWorn();
    if (const Ref<Object> occupant = ar_wear_equip.at(slotFor(record))) putInBag(*occupant);
    item.set_parent(&*core::instance()->box_wear_equip(), engine::Keep::local);
    item.set_tag("item_equip");
    wearChanged();
}

void inventory::unEquip(Object& item) {
    putInBag(item);
    wearChanged();
}

// The bonuses are rebuilt before check, so that the stats and the look are refreshed with the new
// set in place.
void inventory::wearChanged() {
    core::instance()->save_wear();
    checkSeries();
    check(true);
    sound_manager::playOnHub("equipWear");
}

void inventory::destroyItem(Object& item) {
    // Asked while the item still exists. checkSeries need not wait for the end of the frame, since
    // itemsIn passes over destroyed pieces.
    const bool wasWorn = item.get<murko::equip>()->isEquipped();
    item.destroy();
    if (wasWorn) checkSeries();
    start(co_afterRemoval(true));
}

void inventory::clearInven() {
    for (const murko::equip* item : bagItems()) item->object().destroy();
    start(co_afterRemoval(false));
}

Routine inventory::co_afterRemoval(bool bl_checkLook) {
    // At once, or a commit in mid-frame would store a sale's gold with the item still there.
    core::instance()->save_wear();
    co_await engine::end_of_frame();
    check(bl_checkLook);
}

}  // namespace murko
