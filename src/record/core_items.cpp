// The record's heroes, with their gear and their runes.
#include <algorithm>
#include <numeric>

#include "engine/storage/auto_save.h"
#include "engine/storage/storage.h"
#include "equipment/equip.h"
#include "equipment/equip_option.h"
#include "equipment/inventory.h"
#include "equipment/itemGenerator.h"
#include "record/core.h"
#include "run/pickups/itemDropAni.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

constexpr int defaultHero = 1;
constexpr int mostInvenPages = 100;  // far more than can be bought
constexpr std::string_view bagKey = "inven_wear";

// Hero 2 has the key "equip_wear2". The keys are part of the save format, so a change would leave
// gear already stored unread.
std::string wornKey(int heroCode) { return engine::format("equip_wear{0}", heroCode); }

std::string runeKey(int heroCode) { return engine::format("runeSetting{0}", heroCode); }

engine::SaveFile& itemFile() { return engine::save_file(core::path_saveFileName_item); }

void appendItems(const Object& holder, std::vector<equip*>& items) {
    for (const Object* child : holder.children_view()) {
        if (auto* item = child->destroyed() ? nullptr : child->get<equip>()) items.push_back(item);
    }
}

bool isGear(const Object& object) {
    const equip* item = object.get<equip>();
    // Asks for the object's own active flag, because at this point its parent is the inactive
    // waiting object.
    return item && item->equipType == equip::en_equipType::wear && object.active_self();
}

/// Play adds nothing to a piece of gear but its options, and what it needs while it lies on the floor.
void stripForeignParts(Object& object) {
    // Walks a copy of the list, since removing a part may change the object's own.
    for (Component* part : std::vector(object.components().begin(), object.components().end())) {
        const bool fits = dynamic_cast<equip_option*>(part) || dynamic_cast<itemDropAni*>(part) ||
                          dynamic_cast<engine::AutoSave*>(part);
        // Parts that belong to the template stay, whatever their type; only those added later have
        // to be on the short list above.
        if (part->added_at_run_time() && !fits) part->remove();
    }
    for (Object* child : object.children()) {
        // Children from the template are examined in the same way, down to the lowest level.
        // Others are destroyed whole.
        child->came_with_template() ? stripForeignParts(*child) : child->destroy();
    }
}

/// The file may come from the cloud and name any template or component, so nothing wakes up unchecked.
void restoreWear(std::string_view key, Object& holder) {
    Object& waiting = Object::create("waiting");
    // Must come before the restoring: below an inactive parent the restored objects stay asleep
    // while they are examined.
    waiting.set_active(false);
    for (Object* restored : itemFile().restore_objects(key, &waiting)) {
        // Stripping comes before the move, since whatever is still attached can wake once the
        // object is in its holder.
        stripForeignParts(*restored);
        if (isGear(*restored)) {
            restored->set_parent(&holder, engine::Keep::local);
        } else {
            engine::log_warning(restored->name() + " is no piece of gear, and is left out");
        }
    }
    // Takes the refused objects with it, as they were never moved out.
    waiting.destroy();
}

Routine co_checkHeroStats() {
    co_await engine::next_frame();
    // The hero is looked up after the wait, since it may come or go during that frame.
    if (hero::instance()) hero::instance()->checkStats(false, false);
}

}  // namespace

int core::selectedHeroCode() const {
    const int code = mainFile().get("selectedHero", defaultHero);
    // A stored code outside the list, for instance from a record with more heroes, falls back on
    // the default hero.
    return code >= 0 && code < heroCount() ? code : defaultHero;
}

void core::selectHero(int code) {
    // Stored first, because `load_rune` and `box_wear_equip` work out the hero from the file. Rune
    // levels not yet written by `save_rune` are lost here, as the new hero's replace them.
    mainFile().set("selectedHero", code);
    load_rune();
    inventory::instance()->check(false);
    inventory::instance()->checkSeries();
}

Template core::getHeroPre(int code) const {
    // A code outside the list throws instead of reading past its end.
    return Template::load("hero/" + ar_path_hero.at(static_cast<size_t>(code)));
}

Ref<Object> core::box_wear_equip() const { return box_equip->child(selectedHeroCode()); }

equip* core::getCurrentHeroEquipedWearByWearN(int wearN) const {
    std::vector<equip*> worn;
    appendItems(*box_wear_equip(), worn);
    // Takes the first item of that kind among the hero's children, or null if nothing of the kind
    // is worn.
    const auto found = std::ranges::find(worn, wearN, &equip::wearN);
    return found == worn.end() ? nullptr : *found;
}

std::vector<equip*> core::getAllWear() const {
    std::vector<equip*> items;
    for (const Object* holder : box_equip->children_view()) appendItems(*holder, items);
    appendItems(*box_wear_inven, items);
    return items;
}

float core::avgWearGrade() {
    int grades = 0;
    for (const Ref<Object>& item : inventory::instance()->ar_wear_equip) {
        if (item) grades += item->get<equip>()->grade_int();
    }
    // Divides by all slots, not just the filled ones, so an empty slot counts as grade 0 and pulls
    // the average down. The cast prevents an integer division.
    return static_cast<float>(grades) / inventory::equipSlotCount;
}

void core::checkBasicEquip() {
    bool given = false;
    for (int code = 0; code < heroCount(); ++code) {
        Object& holder = box_equip->child(code);
        // One item of any kind is enough to be passed over, so a hero wearing other gear but no
        // weapon is given none.
        if (holder.child_count() > 0) continue;
        const int weaponType = ar_heroWeaponN.at(static_cast<size_t>(code));
        Object& weapon = itemGenerator::instance()->makeRandomWeapon(&*box_wear_inven, 1, weaponType);
        weapon.set_tag("item_equip");
        weapon.set_parent(&holder);
        // Set after the change of parent, because the position is relative to the holder.
        weapon.set_local_position({});
        weapon.get<equip>()->belong = code;
        given = true;
    }
    // Unsaved, they would be rolled anew at every start.
    if (given) save_wear();
}

// Before the record exists, the lobby's tree names the heroes and the weapons' template. `checkBasicEquip`
// arms every hero whose slot is empty once the gear is restored; a weapon is copied ahead only for one with
// no worn gear stored. One whose stored gear restores to nothing is armed too, with a copy made then.
void core::prepareBasicEquip() {
    if (instance()) return;
    const auto* record = inBuiltLobby<core>();
    const auto* maker = inBuiltLobby<itemGenerator>();
    if (!record || !maker) return;
    for (int code = 0; code < record->heroCount(); ++code) {
        // Goes by the stored key alone, without restoring anything: a record with no gear keys
        // gets one spare per hero.
        if (!itemFile().has(wornKey(code))) engine::make_spare_for_next_scene(maker->pre_wearBase);
    }
}

void core::hideAllItem() {
    for (const Ref<Object>& box : {box_inven, box_equip}) {
        // Goes two levels down: the children of the boxes are holders and stay where they are,
        // while the items inside them move to their holder's origin.
        for (const Object* holder : box->children_view()) {
            for (Object* item : holder->children_view()) item->set_local_position({});
        }
    }
}

void core::save_wear() {
    engine::log("save wear");
    itemFile().set_objects(bagKey, box_wear_inven->children_view());
    for (int code = 0; code < heroCount(); ++code) {
        itemFile().set_objects(wornKey(code), box_equip->child(code).children_view());
    }
}

void core::load_wear() {
    restoreWear(bagKey, *box_wear_inven);
    for (int code = 0; code < heroCount(); ++code) {
        restoreWear(wornKey(code), box_equip->child(code));
    }
    hideAllItem();
    // Must follow the restoring, or every holder would look empty and each hero would get another
    // weapon. The set bonuses come last so that they count everything worn.
    checkBasicEquip();
    inventory::instance()->checkSeries();
}

int core::totalInvenPage() { return std::clamp(mainFile().get("totalInvenPage", 1), 1, mostInvenPages); }

void core::set_totalInvenPage(int value) { mainFile().set("totalInvenPage", value); }

bool core::event_firstSeriesItem() { return mainFile().get("event_firstSeriesItem", true); }

void core::set_event_firstSeriesItem(bool value) { mainFile().set("event_firstSeriesItem", value); }

int core::usedRunePoint() const {
    return std::accumulate(ar_runeSetting.begin(), ar_runeSetting.end(), 0, engine::saturating_add);
}

void core::load_rune() {
    // A hero without stored runes starts with sixteen zeros. A stored list keeps its own length,
    // which is why `updateRuneLv` stops at the shorter of the two.
    ar_runeSetting = mainFile().get(runeKey(selectedHeroCode()), default_runsetting());
    for (int& level : ar_runeSetting) level = std::clamp(level, 0, maxLv);
    updateRuneLv();
}

void core::save_rune() { mainFile().set(runeKey(selectedHeroCode()), ar_runeSetting); }

void core::updateRuneLv() {
    const auto runes = box_rune->children_view();
    for (size_t i = 0; i < std::min(runes.size(), ar_runeSetting.size()); ++i) {
        runes[i]->get<equip>()->lv = ar_runeSetting[i];
    }
    // Every change of rune levels ends here, so the hero's stats are checked again on the next
    // frame.
    start(co_checkHeroStats());
}

void core::resetRuneSetting() {
    ar_runeSetting = default_runsetting();
    // Overwrites the stored levels of the selected hero only; other heroes have their own keys.
    save_rune();
    updateRuneLv();
}

}  // namespace murko
