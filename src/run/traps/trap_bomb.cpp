/*
 * Turns a touch into a delayed blast: the touch only sets a flag, and the next turn change swaps
 * the bomb for the blast. The flag is saved, so a lit bomb is still lit when it is restored. The
 * range mark and the fuse are set each frame from that flag and a one-frame aiming request.
 */
#include "run/traps/trap_bomb.h"

#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "run/game.h"
#include "units/damage/boom.h"

namespace murko {

void trap_bomb::describe(Type<trap_bomb>& type) {
    type.base<obj>();
    type.saved("isUsed", &trap_bomb::isUsed);
    type.field("pre_boom", &trap_bomb::pre_boom);
    type.field("team", &trap_bomb::team);
    type.field("radius", &trap_bomb::radius);
    type.field("perDmg", &trap_bomb::perDmg);
    type.field("ic_area", &trap_bomb::ic_area);
    type.field("ef_fuse", &trap_bomb::ef_fuse);
    type.field("ar_coll", &trap_bomb::ar_coll);
    type.message("use", &trap_bomb::use);
    type.message("aimedInfo", &trap_bomb::aimedInfo);
}
ENGINE_COMPONENT(trap_bomb);

void trap_bomb::on_create() {
    game::OnTurnChanged.add(*this, &trap_bomb::Game_OnTurnChanged);
    ic_area->set_active(false);
    // The mark has radius 1, so a scale of 3 shows a reach of 3.
    ic_area->set_local_scale({radius, radius, radius});
}

void trap_bomb::on_frame() {
    ic_area->set_active(isUsed || bl_aimedInfo);
    // Whoever aims must send aimedInfo again every frame to keep the mark on an unlit bomb.
    bl_aimedInfo = false;
    if (ef_fuse) ef_fuse->set_active(isUsed);
}

void trap_bomb::Game_OnTurnChanged() {
    // An unlit bomb stays subscribed and waits for a later turn.
    if (!isUsed) return;
    game::OnTurnChanged.remove(*this);
    // on_disable sets the death flag, so a bomb that was disabled does not go off.
    if (!bl_death()) explode();
}

void trap_bomb::explode() {
    for (const Ref<engine::Collider>& collider : ar_coll) collider->set_enabled(false);
    boom& blast = *engine::instantiate(pre_boom, position().xy()).get<boom>();
    blast.setup({.amountPer = perDmg, .type = dmg::en_type::direct, .affectHardBlock = true}, team);
    blast.radius = radius;
    object().destroy();
}

}  // namespace murko
