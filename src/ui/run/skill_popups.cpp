/*
 * Feeds two skill popups from hero_equip, which holds the slots and carries out the changes. One
 * pages through the slotted skills and keeps only an index; the other shows the skill in tmp_slot
 * and passes the player's choice on. Both skip their setup when there is no hero_equip, but the
 * button handlers rely on one.
 */
#include "engine/content/type.h"
#include "equipment/hero_equip.h"
#include "ui/common/ui_slot_item.h"

namespace murko {

/// Pages through the descriptions of the slotted skills.
class ui_skillDesc : public Component {
public:
    static void describe(Type<ui_skillDesc>& type) {
        type.field("tmp_ui_slot_item", &ui_skillDesc::tmp_ui_slot_item);
        type.operation("next", &ui_skillDesc::next);
        type.operation("prev", &ui_skillDesc::prev);
    }

    Ref<ui_slot_item> tmp_ui_slot_item;

    void next() { page(1); }
    void prev() { page(-1); }

private:
    void on_enable() override {
        _n = 0;
        const Ref<hero_equip> carried = hero_equip::instance();
        if (!carried) return;
        carried->box_skill->broadcast("equip_updateDesc");
        check();
    }

    Ref<Object> shown() const { return hero_equip::instance()->ar_skillSlot[static_cast<size_t>(_n)]; }
    void check() { tmp_ui_slot_item->updateIcon(shown()); }

    /// Slots fill from the first, so an empty first slot means that there is nothing to find.
    void page(int step) {
        const int slots = static_cast<int>(hero_equip::instance()->ar_skillSlot.size());
        // Adding the slot count keeps the index from going negative: with 4 slots, prev at 0 gives
        // (0 - 1 + 4) % 4 = 3. If only slots 0 and 1 are filled, the search goes on past 3 and 2
        // and stops at 1. Index 0 ends it even when empty, so it cannot run forever.
        do {
            _n = (_n + step + slots) % slots;
        } while (!shown() && _n != 0);
        if (shown()) check();
    }

    int _n = 0;
};
ENGINE_COMPONENT(ui_skillDesc);

/// Asks which skill makes way for a new one.
class ui_skillChange : public Component {
public:
    static void describe(Type<ui_skillChange>& type) {
        type.field("tmp_ui_slot_item", &ui_skillChange::tmp_ui_slot_item);
        type.operation("change", &ui_skillChange::change);
        type.operation("cancel", &ui_skillChange::cancel);
    }

    Ref<ui_slot_item> tmp_ui_slot_item;

    void change(int n) { hero_equip::instance()->skill_changeToSlot(n); }
    void cancel() { hero_equip::instance()->skill_changeCancel(); }

private:
    void on_enable() override {
        const Ref<hero_equip> carried = hero_equip::instance();
        // With no skill in tmp_slot, the icon stays as it was.
        if (carried && carried->tmp_slot) tmp_ui_slot_item->updateIcon(carried->tmp_slot);
    }
};
ENGINE_COMPONENT(ui_skillChange);

}  // namespace murko
