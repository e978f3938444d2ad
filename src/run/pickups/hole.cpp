#include "run/pickups/hole.h"

#include <algorithm>

#include "engine/content/type.h"
#include "run/game.h"
#include "ui/common/ui_manager.h"
#include "units/hero/hero.h"

namespace murko {

ENGINE_COMPONENT(hole);

void hole::on_trigger_enter(Object& other) {
    auto* walker = other.tag() == "hero" ? other.get<hero>() : nullptr;
    if (!walker || walker->bl_startUse || !walker->bl_targetMove) return;
    const Ref<Object> self = object();
    if (std::ranges::find(walker->ar_usedGbj, self) != walker->ar_usedGbj.end()) return;
    walker->ar_usedGbj.push_back(self);

    if (game::bl_lastFloor()) {
        game::instance()->actClear();
    } else {
        ui_manager::open("nextFloor");
    }
}

}  // namespace murko
