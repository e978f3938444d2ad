#pragma once

#include "ui/common/ui_slot_item.h"

namespace murko {

class incident_shop;

/// The merchant's skills, sold for the run's gold. It opens over the merchant's dialog.
class ui_inGameShop : public Component, public single<ui_inGameShop> {
public:
    static void describe(Type<ui_inGameShop>& type);

    Ref<Object> box_slot, pop;

    /// A sold item's entry is empty.
    void open(incident_shop& shop, const std::vector<Ref<Object>>& items);
    void close() { pop->set_active(false); }
    void sold(int n);

private:
    void on_create() override;

    std::vector<Ref<ui_slot_item>> ar_slot;
    Ref<incident_shop> incident;
};

class ui_slot_item_shop : public ui_slot_item {
public:
    static void describe(Type<ui_slot_item_shop>& type);

    Ref<engine::Label> tx_name, tx_price;

    void updateIcon(Ref<Object> gbj, int lv = -1, bool use_cover = true,
                    const lvRange* range = nullptr) override;
    void buy();
    /// Hands the item to the hero and empties the slot.
    void get();
};

}  // namespace murko
