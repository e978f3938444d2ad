/*
 * Deals area damage in strikes, one for each action message once the waiting turns are used up. A
 * strike may spawn an effect at the area's own scale, then sends the damage to what overlaps the
 * collider, and the object destroys itself after its last strike.
 */
#include "units/damage/aoe.h"

#include "engine/content/type.h"
#include "engine/physics/collider.h"

namespace murko {
namespace {

constexpr size_t mostVictims = 16;

}  // namespace

void aoe::describe(Type<aoe>& type) {
    type.base<dmgObj>();
    type.field("layer_attack", &aoe::layer_attack);
    type.field("pre_ef_action", &aoe::pre_ef_action);
    type.field("leftTurn", &aoe::leftTurn);
    type.message("action", &aoe::action);
}
ENGINE_COMPONENT(aoe);

void aoe::on_create() {
    coll = get<engine::Collider>();
    originPos = position().xy();
}

void aoe::setup(const murko::dmg& hit, int side, int turn) {
    setup(hit, side);
    leftTurn = turn;
}

void aoe::action() {
    // With a wait of 2, two calls do nothing and the third strikes.
    if (--waitTurn >= 0) return;
    if (pre_ef_action) engine::instantiate(pre_ef_action, position()).set_local_scale(object().local_scale());

    std::vector<engine::Collider*> inside = coll->overlaps(layer_attack);
    if (inside.size() > mostVictims) inside.resize(mostVictims);
    for (const engine::Collider* victim : inside) victim->object().send("getDmg", dmg());

    if (--leftTurn <= 0) object().destroy();
}

}  // namespace murko
