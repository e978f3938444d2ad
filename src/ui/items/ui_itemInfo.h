#pragma once

#include "record/common.h"

namespace engine {
class Widget;
}

namespace murko {

class equip;
class ui_slot_item;

/// The pop-up that describes an item and acts on it.
class ui_itemInfo : public Component, public single<ui_itemInfo> {
public:
    static void describe(Type<ui_itemInfo>& type);

    Ref<ui_slot_item> icon;
    Ref<Object> gbj_pop;
    Ref<Object> gbj_tmpItem;  ///< none while it is closed
    Ref<Object> bt_destroy, bt_equip, bt_unequip, bt_consume;
    std::vector<Ref<Object>> bt_reinforce;
    Ref<Object> bt_ok;  ///< stands in when there is nothing to do with the item
    Ref<engine::Widget> tr_box;
    Ref<Object> box_normal, box_reinforce;  ///< the buttons outside and inside the reinforcement window
    Ref<engine::Label> tx_sellPrice, tx_desc, tx_reinforcePrice, tx_consumeExp;

    int disassemblePrice() const;
    static bool isReinforceMode();

    void open(Object& gbj);
    void close();
    void equip();
    void unequip();
    /// Makes the item the reinforcement's target.
    void reinforce();
    /// Feeds the item to that target, for gold.
    void disassemble();
    /// Sells the item; asks first when it is a good one.
    void destroy();

private:
    void on_create() override;
    void on_frame() override { fitBox(); }

    murko::equip& item() const;
    bool isTarget() const;
    std::string description() const;
    void showReinforceButtons();
    void showWearButtons();
    void fitBox();
    void sellAndClose();
};

}  // namespace murko
