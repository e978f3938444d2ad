#pragma once

#include "record/common.h"

namespace murko {

/// A spear that shoots out of a wall.
class trap_spear : public Component {
public:
    void setup(Object& wall, Vec2 direction, int level);
};

}  // namespace murko
