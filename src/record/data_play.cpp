/*
 * Gives each field of a run's position the name it is stored under, so that the run can be saved
 * and read back.
 */
#include "record/data_play.h"

#include "engine/content/type.h"

namespace murko {

void data_play::describe(Type<data_play>& type) {
    type.field("heroCode", &data_play::heroCode);
    type.field("offsetFloor", &data_play::offsetFloor);
    type.field("leftReviveCount", &data_play::leftReviveCount);
    type.field("bossIsDeathSave", &data_play::bossIsDeathSave);
    type.field("type", &data_play::type);
    // `concept` is a keyword since C++20, so the member needs another name.
    type.field("concept", &data_play::conceptCode);
    type.field("seed", &data_play::seed);
    type.field("currentAct", &data_play::currentAct);
    type.field("currentDifficult", &data_play::currentDifficult);
    type.field("currentWorld", &data_play::currentWorld);
}

}  // namespace murko
