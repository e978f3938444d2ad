/*
 * Sets the run's pause flag on enable and clears it on disable, doing nothing where no run exists.
 */
#include "ui/common/pauseWhenEnable.h"

#include "engine/content/type.h"
#include "run/game.h"

namespace murko {

void pauseWhenEnable::describe(Type<pauseWhenEnable>& type) {
    type.field("isFirst", &pauseWhenEnable::isFirst);
}
ENGINE_COMPONENT(pauseWhenEnable);

void pauseWhenEnable::on_enable() {
    // Reads and clears the flag in one step, so only the first enable is skipped.
    if (std::exchange(isFirst, false)) return;
    if (const Ref<game> run = game::instance()) run->bl_pause = true;
}

void pauseWhenEnable::on_disable() {
    if (const Ref<game> run = game::instance()) run->bl_pause = false;
}

}  // namespace murko
