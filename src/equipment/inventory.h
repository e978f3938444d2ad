#pragma once

#include <array>
#include <map>

#include "record/common.h"

namespace murko {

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
    /// Worn pieces by set code.
    static std::map<std::string, int> getAbleSeriesList();

    void connectToUi();
    void check(bool bl_checkLook);
    void checkSeries();
    void equip(Object& item);
    void unEquip(Object& item);
    void destroyItem(Object& item);
    void clearInven();
};

}  // namespace murko
