#pragma once

#include <string>

#include "engine/base/value.h"
#include "record/common.h"
#include "record/reward.h"

namespace murko {

/// Something to do so many times, and what that pays. The quest manager counts for it.
struct quest {
    enum class en_type {
        bossClear,       ///< hero code, real floor
        clearAct,        ///< world, difficulty, act
        reinforce,       ///< reinforce level
        reinforceGrade,  ///< item grade, reinforce level
        playCount,
        backAttack,
        killEnemy,
        skillCombo,
        gacha,   ///< kind of box
        buyDia,  ///< product id
        revive,
        ingameChest
    };

    static void describe(engine::Type<quest>& type);

    en_type type = en_type::bossClear;
    int score = 0;
    int maxScore = 1;
    engine::Value::List param;  ///< as noted beside each type
    murko::reward reward;

    bool bl_complete() const { return score >= maxScore; }
    std::string title() const;
    /// -1 when there is no such integer.
    int intParam(size_t index) const;
    void getScore(int amount);
    /// Pays it and takes it off its list. Does nothing unless it is complete and still listed.
    void getReward() const;
};

}  // namespace murko
