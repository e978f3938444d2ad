/*
 * Holds the blow and team that damage objects share, and reports a shot's start and end when
 * bl_makeEvent is set.
 */
#include "units/damage/dmgObj.h"

#include "engine/content/type.h"
#include "run/gameUtil.h"

namespace murko {

void dmgObj::describe(Type<dmgObj>& type) {
    type.base<obj>();
    type.field("dmgObj_type", &dmgObj::dmgObj_type);
    type.saved("team", &dmgObj::team);
    type.field("bl_makeEvent", &dmgObj::bl_makeEvent);
}
ENGINE_COMPONENT(dmgObj);

void dmgObj::setup(const murko::dmg& hit, int side) {
    set_dmg(hit);
    team = side;
}

void dmgObj::on_start() {
    if (bl_makeEvent) gameUtil::event_OnStartShot(object());
}

void dmgObj::set_bl_death(bool value) {
    // A repeated value stops here. The report goes out before the flag is stored, so a listener
    // still finds bl_death() false.
    if (value == bl_death()) return;
    if (value && bl_makeEvent) gameUtil::event_OnEndShot(object());
    obj::set_bl_death(value);
}

LayerMask dmgObj::victimLayers() const {
    switch (team) {
        case hurts_monsters: return gameUtil::layer_enemy;
        case hurts_hero: return gameUtil::layer_hero;
        case hurts_both: return gameUtil::layer_enemy | gameUtil::layer_hero;
        default: return {};
    }
}

void dmgObj::leaveBehind(const Template& pre) const {
    if (!pre) return;
    // A template without a dmgObj, such as a mere effect, is made and left alone.
    if (auto* next = engine::instantiate(pre, position()).get<dmgObj>()) next->setup(dmg(), team);
}

}  // namespace murko
