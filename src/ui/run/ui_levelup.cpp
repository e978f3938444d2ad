/*
 * Lets the player pick one of a few random passives. Each showing after the first draws distinct
 * indices into the hero's ar_passive and fills the slots from them; select() turns the slot number
 * back into a passive through the same list, equips it and closes the window. ar_slotCode is thus
 * the link between what is shown and what is given, and must not change in between.
 */
#include <algorithm>
#include "engine/content/type.h"
#include "equipment/hero_equip.h"
#include "ui/common/ui_manager.h"
#include "ui/common/ui_slot_item.h"
#include "units/hero/hero.h"

namespace murko {

/// Offers different passives of the hero's class each time it is shown.
class ui_levelup : public Component {
public:
    static void describe(Type<ui_levelup>& type) {
        type.field("box_slot", &ui_levelup::box_slot);
        type.operation("select", &ui_levelup::select);
    }

    Ref<Object> box_slot;

    void select(int n) {
        hero& player = *hero::instance();
        // Both lookups are checked: at() throws on a slot number without an offer.
        player.tryEquip(player.ar_passive.at(ar_slotCode.at(static_cast<size_t>(n))).prototype());
        ui_manager::close("levelup");
        player.checkStats(false, false);
    }

private:
    void on_create() override {
        for (const Object* slot : box_slot->children()) ar_slot.emplace_back(slot->get_below<ui_slot_item>());
    }

    void on_enable() override {
        if (std::exchange(isFirst, false)) return;
        draw();
        for (size_t i = 0; i < ar_slot.size(); ++i) {
            box_slot->child(static_cast<int>(i)).set_active(i < ar_slotCode.size());
            if (i >= ar_slotCode.size()) continue;
            // box_passive_b is read with an index drawn for ar_passive, so the two must keep the
            // same order.
            Object& passive = hero_equip::instance()->box_passive_b->child(static_cast<int>(ar_slotCode[i]));
            ar_slot[i]->updateIcon(passive, carriedLevel(passive.name()));
        }
    }

    void draw() {
        const size_t passives = hero::instance()->ar_passive.size();
        ar_slotCode.clear();
        // The target never exceeds the number of passives, so enough distinct codes exist for the
        // loop to end: 3 slots and 2 passives give 2 codes, and the third slot is hidden.
        while (ar_slotCode.size() < std::min(ar_slot.size(), passives)) {
            const auto code = static_cast<size_t>(engine::rng().integer(0, static_cast<int>(passives)));
            if (std::ranges::find(ar_slotCode, code) == ar_slotCode.end()) ar_slotCode.push_back(code);
        }
    }

    static int carriedLevel(const std::string& name) {
        for (const Ref<Object>& passive : hero_equip::instance()->ar_passiveSlot) {
            if (passive && passive->name() == name) return passive->get<equip>()->lv;
        }
        // 0 stands for a passive that the hero does not carry yet.
        return 0;
    }

    std::vector<Ref<ui_slot_item>> ar_slot;
    std::vector<size_t> ar_slotCode;  ///< indices into the hero's ar_passive
    bool isFirst = true;
};
ENGINE_COMPONENT(ui_levelup);

}  // namespace murko
