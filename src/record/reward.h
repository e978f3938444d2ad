#pragma once

#include "record/common.h"

namespace murko {

/// What a quest or a milestone pays; see core::getReward.
struct reward {
    enum class en_type { dia, gold, xp };

    static void describe(engine::Type<reward>& type);

    en_type type = en_type::dia;
    int amount = 0;  ///< of xp, in tens of account experience

    reward& setup(en_type kind, int count) { return *this = {kind, count}; }
};

}  // namespace murko
