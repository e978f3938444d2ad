#pragma once

#include "record/common.h"

namespace murko {

/// The equipment screen, in the lobby and in a run. `inventory` draws its slots.
class ui_inventory_wear : public Component, public single<ui_inventory_wear> {
public:
    static inline PerApp<int> page{1};  ///< of the bag, from 1

    static void describe(Type<ui_inventory_wear>& type);

    Ref<Object> ui_box_wear_inventory, ui_box_wear_equip;  ///< their children are the item slots
    Ref<Object> box_page;
    Ref<Object> bt_expand;  ///< buys the page on show; has a label below it
    Template pre_bt_page;
    int maxInvenPage = 5;
    std::vector<int> ar_expandPrice;  ///< gems, from page 2 on

    void check();
    void setPage(int n);
    void setPageLastItem();
    void toggleAlignType();
    void buyExpand();

private:
    void on_create() override { become_instance(); }
    void on_enable() override { start(co_check()); }
    void on_start() override;

    int expandPrice() const { return ar_expandPrice.at(static_cast<size_t>(*page - 2)); }
    Routine co_check();
};

}  // namespace murko
