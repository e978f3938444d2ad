#pragma once

#include <array>
#include <map>

#include "record/common.h"

namespace murko {

class equip;
class ui_slot_item;

/// The gear bag, the selected hero's worn slots and the set bonuses.
class inventory : public Component, public single<inventory> {
public:
    enum class en_align { get, grade, series, part };
    static constexpr int en_align_count = 4, invenSlotCountPerPage = 24, equipSlotCount = 8;

    static void describe(Type<inventory>& type);

    std::array<Ref<Object>, equipSlotCount> ar_wear_equip;  ///< by part; the last is the second ring
    en_align alignType = en_align::get;
    std::string skin_backCode;  ///< the set of which six pieces are worn

    static int invenSlotCount();
    static int left_wear_inventory_slot_num();
    static Template setBonus(const std::string& code, int pieces);
    /// Worn pieces by set code.
    static std::map<std::string, int> getAbleSeriesList();

    /// The bag's items in the order in which they came.
    static std::vector<murko::equip*> bagItems();
    static en_align nextAlign(en_align order);
    /// Whether `a` goes before `b`, by that order alone.
    static bool sortsBefore(const murko::equip& a, const murko::equip& b, en_align order);

    /// To the equipment screen, or to the item slots that are the children of these two.
    void connectToUi();
    void connectToUi(const Object& bagSlots, const Object& wornSlots);
    void check(bool bl_checkLook);
    void checkSeries();
    void equip(Object& item);
    void unEquip(Object& item);
    void destroyItem(Object& item);
    void clearInven();

private:
    void on_create() override { become_lasting_instance(); }

    void findWorn();
    size_t slotFor(const murko::equip& item) const;
    void redraw();
    void wearChanged();
    Routine co_afterRemoval(bool bl_checkLook);

    // The widgets die with their scene, and this outlives it.
    std::vector<Ref<ui_slot_item>> ar_wear_inventory_slot, ar_wear_equip_slot;
};

}  // namespace murko
