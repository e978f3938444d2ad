#pragma once

#include "equipment/lvRange.h"
#include "record/common.h"

namespace murko {

/// One thing that an item does.
class equip_option : public Component {
public:
    static void describe(Type<equip_option>& type);

    bool useDesc = true;

    /// Rich text; with a range, the values that change are shown before and after.
    virtual std::string updatedDesc(const lvRange* /*range*/) { return {}; }
    std::string desc() { return useDesc ? desc_forced() : std::string(); }
    std::string desc_forced() { return updatedDesc(nullptr); }
};

}  // namespace murko
