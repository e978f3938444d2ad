/*
 * Sends one getDmg to whatever stands unsheltered in its circle, once its delay is over. Starting
 * fixes the layers, then a coroutine waits, picks the victims and strikes. Who is hit therefore
 * depends on where they stand after the delay, not at the start.
 */
#include "units/damage/boom.h"

#include "engine/content/type.h"
#include "engine/physics/physics.h"
#include "units/camera/heroCam.h"

namespace murko {

void boom::describe(Type<boom>& type) {
    type.base<dmgObj>();
    type.field("bl_dmgToUnit", &boom::bl_dmgToUnit);
    type.field("radius", &boom::radius);
    type.field("layer_physics", &boom::layer_physics);
    type.field("layer_attack", &boom::layer_attack);
    type.field("hitDelay", &boom::hitDelay);
    type.field("camShake", &boom::camShake);
    type.field("pre_spawnWhenDestroy", &boom::pre_spawnWhenDestroy);
}
ENGINE_COMPONENT(boom);

void boom::on_start() {
    dir = object().up().xy();
    // The team is read here, so setup() has to come before the start; a later change would not
    // reach layer_attack.
    if (bl_dmgToUnit) layer_attack = layer_attack | victimLayers();
    start(co_blast());
}

Routine boom::co_blast() {
    co_await engine::seconds(hitDelay);
    // One shake for the blast, instead of one for each victim.
    _dmg.camShake = 0;
    if (const Ref<heroCam> camera = heroCam::instance()) camera->shake(camShake);

    for (const Ref<Object>& victim : victims()) {
        _dmg.dir = normalized(victim->position().xy() - position().xy());
        victim->send("getDmg", _dmg);
    }
    leaveBehind(pre_spawnWhenDestroy);
    object().set_tag("Finish");
}

std::vector<Ref<Object>> boom::victims() const {
    const Vec2 center = position().xy();
    std::vector<Ref<Object>> exposed;
    for (const engine::Collider* near : engine::physics().overlap_circle(center, radius, layer_attack)) {
        const Vec2 way = near->position().xy() - center;
        const engine::Hit shelter =
            engine::physics().raycast(center + normalized(way) * 0.01f, way, length(way), layer_physics);
        // layer_physics may hold the victim's own layer, and a ray that meets the victim first has
        // found no shelter.
        if (!shelter || shelter.collider == near) exposed.emplace_back(near->object());
    }
    return exposed;
}

}  // namespace murko
