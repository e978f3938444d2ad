/*
 * Shows one box offer and sells it. The texts are put together once at start from the entry's
 * fields; buy() checks the bag, takes the payment, reports it and only then opens the box.
 * Enumerator names go into text keys, the sprite tag and the report's key, so renaming one changes
 * what is looked up or logged.
 */
#include "ui/shop/shop_box_list.h"

#include "engine/content/type.h"
#include "engine/widgets/label.h"
#include "equipment/inventory.h"
#include "record/strings/localStr.h"
#include "ui/common/payment.h"
#include "ui/shop/shop_notices.h"
#include "ui/shop/ui_unboxing.h"

namespace murko {

using engine::enum_name, engine::format;

void shop_box_list::describe(Type<shop_box_list>& type) {
    type.field("boxType", &shop_box_list::boxType);
    type.field("wearType", &shop_box_list::wearType);
    type.field("count", &shop_box_list::count);
    type.field("fixSeriesItemCount", &shop_box_list::fixSeriesItemCount);
    type.field("priceCurrency", &shop_box_list::priceCurrency);
    type.field("price", &shop_box_list::price);
    type.field("tx_box_title", &shop_box_list::tx_box_title);
    type.field("tx_box_desc", &shop_box_list::tx_box_desc);
    type.field("tx_box_price", &shop_box_list::tx_box_price);
    type.operation("buy", &shop_box_list::buy);
    type.operation("openPercentageTable", &shop_box_list::openPercentageTable);
}
ENGINE_COMPONENT(shop_box_list);

void shop_box_list::on_start() {
    const std::string kind = localStr::getStr(format("box_{0}_title", enum_name(boxType)));
    tx_box_title->set_text(format("{0} X{1}", kind, count));
    tx_box_desc->set_text(description());
    tx_box_price->set_text(format("<sprite name={0}>{1}", enum_name(priceCurrency), localStr::count(price)));
}

std::string shop_box_list::description() const {
    std::string text;
    if (fixSeriesItemCount > 0) {
        text = format("<color=#FF43FF># " + localStr::getStr("box_fixSeriesItem") + "</color>\n",
                      fixSeriesItemCount);
    }
    // A unique box is described with the texts of grades 1 and 4, any other with those of 4 and 6.
    const bool unique = boxType == core::en_gachaType::unique;
    return text + format(localStr::getStr("box_desc"), localStr::getStr(unique ? "itemGrade1" : "itemGrade4"),
                         localStr::getStr(unique ? "itemGrade4" : "itemGrade6"),
                         localStr::getStr("wearType_" + enum_name(wearType)), count);
}

// Each item needs a slot of its own: a box of 10 with 9 slots left is refused.
bool shop_box_list::invenSlotsEnough() const { return inventory::left_wear_inventory_slot_num() >= count; }

void shop_box_list::buy() {
    // Comes before the payment, so a full bag costs the player nothing.
    if (!invenSlotsEnough()) return shop_notices::showBagFull();
    const bool forGems = priceCurrency == en_currency::dia;
    // Exactly one of the two payments is tried; if it fails, nothing is reported or opened.
    if (!(forGems ? payDia(price) : payGold(price))) return;
    // A unique box of 10 is logged as gacha_unique10 with its price.
    core::AnalyticsReport(forGems ? "useDia" : "useGold",
                          {{format("gacha_{0}{1}", enum_name(boxType), count), price}});
    openUnboxPop();
}

void shop_box_list::openUnboxPop() { ui_unboxing::instance()->open(boxType, count); }

void shop_box_list::openPercentageTable() { shop_notices::showOdds(boxType); }

}  // namespace murko
