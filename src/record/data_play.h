#pragma once

#include <string>

#include "record/common.h"

namespace murko {

/// Known to the floor as map::en_type.
enum class floor_type { normal, boss, camp, sewer, tut };

/// Where a run stands. It is saved with the run.
struct data_play {
    static void describe(engine::Type<data_play>& type);

    int heroCode = 0;
    int offsetFloor = 1;  ///< within the act, 1 to 15
    int leftReviveCount = 1;
    bool bossIsDeathSave = false;  ///< this floor's boss is dead
    floor_type type = floor_type::normal;
    std::string conceptCode = "1";  ///< the floor's tile and monster set; saved as "concept"
    int seed = 0;                   ///< only recorded
    int currentAct = 1;
    int currentDifficult = 0;
    int currentWorld = 1;
};

}  // namespace murko
