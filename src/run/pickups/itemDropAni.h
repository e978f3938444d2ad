#pragma once

#include "record/common.h"

namespace murko {

/// Added to a pickup to bounce it onto the floor. Nothing can take it until it has landed.
class itemDropAni : public Component {
public:
    void setup();
    void finish();
};

}  // namespace murko
