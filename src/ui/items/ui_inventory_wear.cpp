/*
 * Pages, sorts and enlarges the bag, while inventory draws the slots. Turning to a page or buying
 * one ends in check(), which has the slots redrawn and then settles the purchase button and the
 * page buttons. The lobby offers one page more than is owned, and that extra page stands for the
 * purchase. Sorting redraws the slots alone.
 */
#include "ui/items/ui_inventory_wear.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/widgets/label.h"
#include "equipment/inventory.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "ui/common/payment.h"

namespace murko {

void ui_inventory_wear::describe(Type<ui_inventory_wear>& type) {
    type.field("ui_box_wear_inventory", &ui_inventory_wear::ui_box_wear_inventory);
    type.field("ui_box_wear_equip", &ui_inventory_wear::ui_box_wear_equip);
    type.field("box_page", &ui_inventory_wear::box_page);
    type.field("bt_expand", &ui_inventory_wear::bt_expand);
    type.field("pre_bt_page", &ui_inventory_wear::pre_bt_page);
    type.field("maxInvenPage", &ui_inventory_wear::maxInvenPage);
    type.field("ar_expandPrice", &ui_inventory_wear::ar_expandPrice);
    type.operation("setPage", &ui_inventory_wear::setPage);
    type.operation("setPageLastItem", &ui_inventory_wear::setPageLastItem);
    type.operation("toggleAlignType", &ui_inventory_wear::toggleAlignType);
    type.operation("buyExpand", &ui_inventory_wear::buyExpand);
}
ENGINE_COMPONENT(ui_inventory_wear);

void ui_inventory_wear::on_start() {
    *page = 1;
    inventory::instance()->connectToUi();
}

Routine ui_inventory_wear::co_check() {
    co_await engine::end_of_frame();
    check();
}

void ui_inventory_wear::check() {
    inventory::instance()->check(false);

    // With 2 pages owned, page 3 is for sale and its price is entry 1 of ar_expandPrice. Page 1
    // has no entry, so the price is read only past the owned pages.
    const bool forSale = *page > core::totalInvenPage();
    bt_expand->set_active(forSale);
    if (forSale) {
        bt_expand->get_below<engine::Label>()->set_text(
            engine::format("{0} <sprite name=dia>{1}", localStr::getStr("expand"), expandPrice()));
    }

    const bool inLobby = core::instance()->scene() == core::en_scene::lobby;
    // With 2 pages owned the lobby gets 3 buttons and a run 2; with all 5 owned the cap keeps it
    // at 5. Buttons are only added here.
    const int buttons = std::min(core::totalInvenPage() + (inLobby ? 1 : 0), maxInvenPage);
    while (box_page->child_count() < buttons) engine::instantiate(pre_bt_page, &*box_page);
}

void ui_inventory_wear::setPage(int n) {
    *page = n;
    check();
}

void ui_inventory_wear::setPageLastItem() {
    // The cast comes before the subtraction, so an empty bag gives -1 instead of a huge unsigned
    // number.
    const int last = static_cast<int>(inventory::bagItems().size()) - 1;
    // Taking gear off can overfill the bag, and no page lies beyond the last button.
    setPage(std::min(last / inventory::invenSlotCountPerPage + 1, box_page->child_count()));
}

void ui_inventory_wear::toggleAlignType() {
    inventory& bag = *inventory::instance();
    bag.alignType = inventory::nextAlign(bag.alignType);
    bag.check(false);
}

void ui_inventory_wear::buyExpand() {
    if (!payDia(expandPrice())) return;
    core::set_totalInvenPage(core::totalInvenPage() + 1);
    check();
}

}  // namespace murko
