/*
 * Creates the items of a box, or takes ready ones, and reveals them one at a time together with
 * ui_unboxing_box. Each way in ends in present(), which replaces the list, restarts the timeline
 * and saves. `index` ties the rest together: checkEyeColor() reads the item there without taking
 * it, so it must run before getItem(), which moves on.
 */
#include "ui/shop/ui_unboxing.h"

#include "engine/anim/timeline.h"
#include "engine/content/type.h"
#include "engine/draw/particle_system.h"
#include "engine/widgets/label.h"
#include "equipment/itemGenerator.h"
#include "record/services/cloud_manager.h"
#include "ui/common/ui_slot_item.h"
#include "ui/shop/ui_unboxing_box.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

using box_kind = core::en_gachaType;

// Seconds into the clip.
constexpr float skippableUntil = 5;
constexpr float skipTo = 5.4f;

// Passed in place of a family when the kind of box does not fix one.
constexpr int rolled = -1;
constexpr float usualSetChance = -1;
/// A box of exactly this many weapons, armour or jewellery begins with a set item.
constexpr int countWithSetItem = 10;
constexpr int weaponRoll = 6;
constexpr int firstDeathGrade = 3;

verse::en_wearType familyOf(box_kind type) {
    switch (type) {
        case box_kind::legendWeapon: return verse::en_wearType::weapon;
        case box_kind::legendArmor: return verse::en_wearType::armor;
        case box_kind::legendAcc: return verse::en_wearType::acc;
        default: return verse::en_wearType::all;
    }
}

Object* makeBoxItem(box_kind type, bool ofASet) {
    Object* bag = core::instance()->box_wear_inven.get();
    const std::vector<float>& odds = *core::instance()->getGachaPertable(type);
    itemGenerator& generator = *itemGenerator::instance();
    const verse::en_wearType family = familyOf(type);
    // Only a box with a fixed family can force a set item, by raising the chance to 1. Here
    // `ofASet` is ignored, so ten items from a unique box include no guaranteed one.
    if (family == verse::en_wearType::all)
        return generator.makeGachaItem(bag, odds, rolled, usualSetChance, "");
    return generator.makeGachaItem(bag, odds, family, ofASet ? 1 : usualSetChance, "");
}

/// Of the weapon in the hero's hand, else of the one that the hero began with.
int heroWeaponType() {
    // A missing hero and a negative weaponTypeN both lead to the record of the selected hero.
    if (const auto shown = hero::instance(); shown && shown->weaponTypeN >= 0) return shown->weaponTypeN;
    const core& record = *core::instance();
    return record.ar_heroWeaponN.at(static_cast<size_t>(record.selectedHeroCode()));
}

}  // namespace

void ui_unboxing::describe(Type<ui_unboxing>& type) {
    type.field("pop", &ui_unboxing::pop);
    type.field("slot", &ui_unboxing::slot);
    type.field("gbj_name", &ui_unboxing::gbj_name);
    type.field("tx_name", &ui_unboxing::tx_name);
    type.field("mv", &ui_unboxing::mv);
    type.field("ps_eye", &ui_unboxing::ps_eye);
    type.field("ar_eyeColor", &ui_unboxing::ar_eyeColor);
    type.operation("checkEyeColor", &ui_unboxing::checkEyeColor);
    type.operation("OnScreenClick", &ui_unboxing::OnScreenClick);
    type.operation("close", &ui_unboxing::close);
}
ENGINE_COMPONENT(ui_unboxing);

void ui_unboxing::on_create() {
    become_instance();
    box = object().get_below<ui_unboxing_box>();
    pop->set_active(false);
}

void ui_unboxing::open(core::en_gachaType type, int count) {
    // Raised before the items are made, so a listener cannot find them in item() yet.
    OnOpen.raise(type, count);
    std::vector<Ref<Object>> items;
    for (int i = 0; i < count; ++i)
        items.emplace_back(makeBoxItem(type, i == 0 && count == countWithSetItem));
    open(std::move(items), type == box_kind::unique ? 0 : 1);
}

void ui_unboxing::open(std::vector<Ref<Object>> ar_item, int boxType) {
    box->setup(boxType);
    present(std::move(ar_item));
}

void ui_unboxing::openFirstDeathReward() {
    const int lv = verse::GradeToRandomItemLv(firstDeathGrade);
    present({itemGenerator::instance()->makeRandomItem(core::instance()->box_wear_inven.get(), lv,
                                                       usualSetChance, "", weaponRoll, heroWeaponType())});
}

void ui_unboxing::present(std::vector<Ref<Object>> items) {
    // The index and the list change together; an old index would skip the first of the new items.
    index = 0;
    _item = std::move(items);
    slot->object().set_active(false);
    gbj_name->set_active(false);
    tx_name->set_text("");
    startAni();
    // The items are in the bag by now, so this save includes them. The cloud copy is made only if
    // a cloud_manager exists.
    core::instance()->save_wear();
    if (const auto cloud = cloud_manager::instance()) cloud->save();
}

void ui_unboxing::close() {
    mv->stop();
    mv->object().set_active(false);
    pop->set_active(false);
}

void ui_unboxing::startAni() {
    pop->set_active(true);
    mv->object().set_active(true);
    mv->seek(0);
    mv->play();
}

void ui_unboxing::checkEyeColor() {
    // After the last item has been taken there is no grade to show, and indexing would run past
    // the end. Otherwise grade 1 takes colour 0, and at() throws if a grade has no colour.
    if (!bl_leftItem()) return;
    ps_eye->start_color = ar_eyeColor.at(static_cast<size_t>(_item[index]->get<equip>()->grade_int() - 1));
}

void ui_unboxing::OnScreenClick() {
    // skipTo lies beyond skippableUntil, so a tap at 2 seconds jumps to 5.4 and a second tap
    // changes nothing.
    if (mv->time() < skippableUntil) mv->seek(skipTo);
}

void ui_unboxing::getItem() {
    // The index moves on at once, so bl_leftItem() speaks of the following item as soon as this
    // returns. Calling it with none left makes at() throw.
    const Ref<Object> shown = _item.at(index++);
    slot->object().set_active(true);
    gbj_name->set_active(true);
    tx_name->set_text(shown->get<equip>()->nameWithGrade());
    slot->updateIcon(shown);
}

}  // namespace murko
