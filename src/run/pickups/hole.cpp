/*
 * Reacts only when the hero walks in: on the last floor the act is cleared at once, on others the
 * nextFloor panel opens and decides.
 */
#include "run/pickups/hole.h"

#include "engine/content/type.h"
#include "run/game.h"
#include "ui/common/ui_manager.h"
#include "units/hero/hero.h"

namespace murko {

ENGINE_COMPONENT(hole);

void hole::on_trigger_enter(Object& other) {
    auto* walker = other.tag() == "hero" ? other.get<hero>() : nullptr;
    if (!walker || !walker->walksInto(object())) return;

    if (game::bl_lastFloor()) {
        game::instance()->actClear();
    } else {
        ui_manager::open("nextFloor");
    }
}

}  // namespace murko
