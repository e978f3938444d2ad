#pragma once

#include "record/common.h"

namespace murko {

class buff;

/// One blow, as it travels from its source to whoever takes it: `dmg{.attacker = self, .amount = 3}`.
struct dmg {
    enum class en_type { physical, magical, direct, hungry, deathFire };

    Ref<Object> attacker;  ///< where a reflection goes
    float amount = 0;
    float amountPer = 0;  ///< on top of that, as a share of the receiver's maximum HP
    en_type type = en_type::physical;
    Vec2 dir;  ///< from the source toward the receiver
    float camShake = 0;
    bool affectHardBlock = false;
    bool isReflection = false;  ///< passes shields and is never reflected again
    Ref<murko::buff> buff;      ///< of a template; the receiver takes a copy
    bool isCritical = false;
};

}  // namespace murko
