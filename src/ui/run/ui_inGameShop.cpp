/*
 * Shows the merchant's goods in a fixed set of slots and carries out a purchase. open() remembers
 * the incident and fills the slots; a slot's buy() takes the gold, hands the item over, empties
 * itself and tells the incident through sold(). The slots are collected once in on_create(), so
 * rows added later are not used.
 */
#include "ui/run/ui_inGameShop.h"

#include "engine/content/type.h"
#include "engine/widgets/label.h"
#include "record/core.h"
#include "record/sound/sound_manager.h"
#include "record/strings/localStr.h"
#include "run/events/incident_shop.h"
#include "ui/common/payment.h"
#include "ui/common/pop_message.h"
#include "units/hero/hero.h"

namespace murko {

void ui_inGameShop::describe(Type<ui_inGameShop>& type) {
    type.field("box_slot", &ui_inGameShop::box_slot);
    type.field("pop", &ui_inGameShop::pop);
    type.operation("close", &ui_inGameShop::close);
}
ENGINE_COMPONENT(ui_inGameShop);

void ui_inGameShop::on_create() {
    become_instance();
    for (const Object* row : box_slot->children()) ar_slot.emplace_back(row->get_below<ui_slot_item>());
    close();
}

void ui_inGameShop::open(incident_shop& shop, const std::vector<Ref<Object>>& items) {
    incident = shop;
    pop->set_active(true);
    // Rows beyond the list are hidden, while an empty entry inside it keeps its row. With 4 rows
    // and 3 items the fourth row disappears.
    for (size_t i = 0; i < ar_slot.size(); ++i) {
        ar_slot[i]->object().set_active(i < items.size());
        if (i < items.size()) ar_slot[i]->updateIcon(items[i]);
    }
}

void ui_inGameShop::sold(int n) { incident->sold(n); }

void ui_slot_item_shop::describe(Type<ui_slot_item_shop>& type) {
    type.base<ui_slot_item>();
    type.field("tx_name", &ui_slot_item_shop::tx_name);
    type.field("tx_price", &ui_slot_item_shop::tx_price);
    type.operation("buy", &ui_slot_item_shop::buy);
}
ENGINE_COMPONENT(ui_slot_item_shop);

void ui_slot_item_shop::updateIcon(Ref<Object> gbj, int lv, bool, const lvRange*) {
    // The base call comes first, since the name and price below are read from equip, which this
    // override does not set itself.
    ui_slot_item::updateIcon(gbj, lv);
    tx_name->set_text(gbj ? equip->cName() : "-");
    tx_price->set_text(gbj ? localStr::count(equip->price()) : "-");
}

void ui_slot_item_shop::buy() {
    if (!gbj_equip) return pop_message::instance()->open(localStr::getStr("m_needGold"));
    // Read before get() empties the slot, because the report at the end still needs it.
    const int price = equip->price();
    if (!payGold(price)) return;
    get();
    ui_inGameShop::instance()->sold(n());
    sound_manager::playOnHub("purchase");
    core::AnalyticsReport("useGold", {{"camp_buy", price}});
}

void ui_slot_item_shop::get() {
    hero::instance()->tryEquip(*gbj_equip);
    updateIcon({});
}

}  // namespace murko
