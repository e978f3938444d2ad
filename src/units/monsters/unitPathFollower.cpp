/*
 * Sends a follower along a path and, before each step is applied, turns its unit that way; a step
 * of zero leaves the facing as it was.
 */
#include "units/monsters/unitPathFollower.h"

#include "engine/content/type.h"
#include "units/unit.h"

namespace murko {

ENGINE_COMPONENT(unitPathFollower);

void unitPathFollower::setCourse(Vec2 target) {
    set_destination(target);
    search_path();
}

void unitPathFollower::settleAt(Vec2 place) {
    teleport({place, position().z});
    setCourse(place);
}

void unitPathFollower::apply_step(Vec2 step) {
    if (auto* walker = get<unit>(); walker && step != Vec2{}) walker->headTo(step);
    PathFollower::apply_step(step);
}

}  // namespace murko
