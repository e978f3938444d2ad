#pragma once

#include "record/common.h"

namespace murko {

/// Something on the floor that offers the hero a choice.
class incident : public Component {
public:
    /// Asked of its template while a floor is furnished.
    virtual bool can_appear() const { return true; }
};

}  // namespace murko
