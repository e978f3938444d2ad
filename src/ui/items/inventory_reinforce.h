#pragma once

#include "equipment/inventory.h"

namespace murko {

/// The lobby's window in which gear is fed to a target to reinforce it. Its callers charge the prices.
class inventory_reinforce : public Component, public single<inventory_reinforce> {
public:
    static constexpr int maxReinforceLv = 12;
    static inline PerApp<int> page{1};  ///< of the bag, from 1

    static void describe(Type<inventory_reinforce>& type);

    Ref<Object> pop;
    Ref<Object> box_equip, box_inven;  ///< their children are the item slots
    Ref<Object> box_page;
    Template pre_bt_page;
    Ref<ui_slot_item> upgrade_slot;
    Ref<engine::Image> bar;
    Ref<engine::Label> tx_exp, tx_help;
    Ref<Object> fx_reinforce;  ///< plays when it is activated
    inventory::en_align alignType = inventory::en_align::grade;

    Ref<Object> targetGbj;
    Ref<equip> targetEquip;

    /// False in a run, which has no such window.
    static bool isOpen() { return instance() && instance()->pop->active_self(); }
    void open(Ref<Object> item);
    void openNull() { open({}); }
    /// Drops the target if there is one, else closes the window.
    void close();
    void check();
    void setPage(int n);

    /// Whether the item may be fed to the target.
    bool canDisassemble(const Ref<Object>& item) const;
    void disassemble(Object& item);
    /// An empty code picks a set at random.
    void reinforceToSeriesItem(const std::string& code);
    void testReinforce();

private:
    void on_create() override;
    void on_frame() override;

    void setTarget(const Ref<Object>& item);
    /// The holder's items other than the target, those that may be fed first.
    std::vector<equip*> listItems(const Object& holder) const;
    void showItems(const std::vector<Ref<ui_slot_item>>& slots, const std::vector<equip*>& items,
                   size_t first) const;
    Routine co_finish(bool celebrate);

    std::vector<Ref<ui_slot_item>> ar_equip_slot, ar_inven_slot;
};

}  // namespace murko
