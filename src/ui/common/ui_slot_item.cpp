/*
 * Draws one item, or an empty slot, from an item object. `updateIcon` is the centre: it resets the
 * optional marks, then hands over to `showEmpty` or fills in the item, with `showWear` adding what
 * only worn equipment has. Slots with `bl_autoLoad` look up their item from the hero each time
 * they are enabled; others are drawn by whoever calls `updateIcon`. The item drawn last is
 * remembered for clicks and for clearing its new mark.
 */
#include "ui/common/ui_slot_item.h"

#include "engine/content/type.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "equipment/hero_equip.h"
#include "record/core.h"
#include "ui/items/ui_itemInfo.h"
#include "ui/run/ui_cardInfo.h"

namespace murko {
namespace {

using Kind = equip::en_equipType;

// Not every slot layout has every mark, so an unset reference is passed over.
void show(const Ref<Object>& optional, bool shown) {
    if (optional) optional->set_active(shown);
}

}  // namespace

void ui_slot_item::describe(Type<ui_slot_item>& type) {
    type.field("bl_autoLoad", &ui_slot_item::bl_autoLoad);
    type.field("autoLoad_slotType", &ui_slot_item::autoLoad_slotType);
    type.field("bl_showInfoWhenClick", &ui_slot_item::bl_showInfoWhenClick);
    type.field("img_icon", &ui_slot_item::img_icon);
    type.field("img_bg", &ui_slot_item::img_bg);
    type.field("img_frame", &ui_slot_item::img_frame);
    type.field("img_series", &ui_slot_item::img_series);
    type.field("gbj_cover", &ui_slot_item::gbj_cover);
    type.field("gbj_new", &ui_slot_item::gbj_new);
    type.field("gbj_hint", &ui_slot_item::gbj_hint);
    type.field("tx_lv", &ui_slot_item::tx_lv);
    type.field("tx_desc", &ui_slot_item::tx_desc);
    type.operation("onClick", &ui_slot_item::onClick);
}
ENGINE_COMPONENT(ui_slot_item);

std::vector<Ref<ui_slot_item>> ui_slot_item::slotsIn(const Object& holder) {
    std::vector<Ref<ui_slot_item>> slots;
    // Keeps one entry per child, in order, so that an index here is also the child's index. A
    // child without a slot leaves an empty entry.
    for (const Object* child : holder.children_view()) slots.emplace_back(child->get<ui_slot_item>());
    return slots;
}

void ui_slot_item::on_create() {
    lv_bg = tx_lv->object().parent();
    // A slot on a hidden screen may have been drawn before it is created.
    if (!gbj_equip) img_frame->set_enabled(false);
}

void ui_slot_item::on_enable() {
    if (bl_autoLoad) updateIcon(autoLoadedItem());
}

void ui_slot_item::on_disable() {
    // The mark is cleared when the slot goes away, not when it is drawn, so the player still sees
    // it. `gbj_equip` is tested too because `equip` keeps pointing to the previous item after the
    // slot is emptied.
    if (gbj_equip && equip) equip->isNew = false;
}

Ref<Object> ui_slot_item::autoLoadedItem() const {
    const auto slots = hero_equip::instance();
    if (!slots) return {};
    switch (autoLoad_slotType) {
        case Kind::wear: return hero_equip::ar_wearSlot().at(static_cast<size_t>(n()));
        case Kind::skill: return slots->ar_skillSlot.at(static_cast<size_t>(n()));
        // There may be more card slots than cards, and a slot past the last card is drawn empty.
        // The wear and skill lookups instead expect `n()` to be within range.
        case Kind::card: return n() < slots->box_card->child_count() ? &slots->box_card->child(n()) : nullptr;
        default: return {};
    }
}

void ui_slot_item::updateIcon(Ref<Object> gbj, int lv, bool use_cover, const lvRange* range) {
    // Looked up again because drawing can come before `on_create`.
    lv_bg = tx_lv->object().parent();
    gbj_equip = gbj;
    show(gbj_new, false);
    show(gbj_hint, !gbj);
    if (img_series) img_series->object().set_active(false);
    img_icon->set_enabled(static_cast<bool>(gbj));
    // Returns before `equip` and `itemType` are set, so both still describe the last item;
    // `gbj_equip` tells whether the slot is filled.
    if (!gbj) return showEmpty(use_cover);

    equip = gbj->get<murko::equip>();
    itemType = equip->equipType;
    img_icon->set_sprite(equip->uiSprite());
    // White undoes the tints that `showEmpty` leaves behind.
    img_icon->set_color(Color::white);
    img_bg->set_color(Color::white);
    if (itemType == Kind::wear) showWear();
    if (itemType == Kind::skill) lv_bg->set_active(true);
    if (itemType == Kind::skill || itemType == Kind::passive) {
        // A negative `lv` means the item's own level; 0 is a level to show like any other.
        tx_lv->set_text(engine::to_text(lv >= 0 ? lv : equip->lv));
        img_frame->set_enabled(false);
    }
    if (tx_desc) tx_desc->set_text(equip->updatedDesc(range));
    // Without `use_cover` the cover stays as it was; it is not hidden.
    if (use_cover) show(gbj_cover, !equip->canEquip());
}

void ui_slot_item::showEmpty(bool use_cover) {
    img_frame->set_enabled(false);
    img_bg->set_color(Color::grey);
    img_icon->set_color(Color::clear);
    lv_bg->set_active(false);
    tx_lv->set_text("");
    if (tx_desc) tx_desc->set_text("");
    if (use_cover) show(gbj_cover, false);
}

void ui_slot_item::showWear() {
    if (img_series && equip->hasSeriesType()) {
        img_series->object().set_active(true);
        img_series->set_sprite(Asset<engine::Sprite>::load("sprite/series/" + equip->seriesType));
    }
    lv_bg->set_active(equip->reinforceLv > 0);
    // A `reinforceLv` of 3 reads "3+", and 0 hides the label's background instead.
    if (equip->reinforceLv > 0) tx_lv->set_text(engine::format("{0}+", equip->reinforceLv));
    img_frame->set_enabled(true);
    if (const int grade = equip->grade_int(); grade > 0) {
        // Grades count from 1 and the colours from 0, so grade 1 takes the first colour. At grade
        // 0 the background keeps the white set by `updateIcon`.
        const Color color = core::instance()->ar_itemGradeColor_frame.at(static_cast<size_t>(grade - 1));
        img_bg->set_color(color);
        img_frame->set_color(color);
    }
    show(gbj_new, equip->isNew);
}

void ui_slot_item::onClick() {
    if (!bl_showInfoWhenClick || !gbj_equip) return;
    // Passive items match neither test, so a click on one opens nothing.
    if (itemType == Kind::wear || itemType == Kind::skill) ui_itemInfo::instance()->open(*gbj_equip);
    if (itemType == Kind::card) ui_cardInfo::instance()->open(*gbj_equip);
}

void ui_slot_item_name::describe(Type<ui_slot_item_name>& type) {
    type.base<ui_slot_item>();
    type.field("tx_name", &ui_slot_item_name::tx_name);
}
ENGINE_COMPONENT(ui_slot_item_name);

void ui_slot_item_name::updateIcon(Ref<Object> gbj, int lv, bool /*use_cover*/, const lvRange* /*range*/) {
    // Passes on neither the cover nor the range, so the base's defaults apply. It must run first,
    // as it sets the `equip` whose name is read below.
    ui_slot_item::updateIcon(gbj, lv);
    if (gbj) {
        tx_name->set_text(equip->cName());
    } else {
        // An empty slot disappears entirely, and drawing an item later does not activate it again
        // here.
        object().set_active(false);
    }
}

}  // namespace murko
