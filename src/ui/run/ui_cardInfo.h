#pragma once

#include "record/common.h"

namespace murko {

class equip;

/// The face of a card.
class ui_slot_card : public Component {
public:
    static void describe(Type<ui_slot_card>& type);

    bool bl_seeMore = false;  ///< an invitation stands in for the description
    Ref<engine::Image> img;
    Ref<engine::Label> tx_title, tx_desc;
    Template pre_card;

    /// An empty template hides the slot.
    void setup(const Template& card);
    void show(equip& card);
    void openInfo();
    void getCard();
};

/// One card with its whole description.
class ui_cardInfo : public Component, public single<ui_cardInfo> {
public:
    static void describe(Type<ui_cardInfo>& type);

    Ref<Object> pop;
    Ref<ui_slot_card> card;

    void open(const Template& pre_card);
    /// For a card that the hero holds.
    void open(Object& held);
    void close() { pop->set_active(false); }

private:
    void on_create() override;
};

}  // namespace murko
