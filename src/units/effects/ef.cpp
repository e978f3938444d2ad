/*
 * Removes, hides, freezes or slides effect objects, by timers or on call, each component acting on
 * the object that carries it.
 */
#include "units/effects/ef.h"

#include "engine/anim/animator.h"
#include "engine/content/type.h"

namespace murko {

void ef::describe(Type<ef>& type) {
    type.field("timeDestroy", &ef::timeDestroy);
    type.field("destroyTime", &ef::destroyTime);
    type.operation("kill", &ef::kill);
}
ENGINE_COMPONENT(ef);

void ef::on_start() {
    if (timeDestroy) object().destroy_after(destroyTime);
}

void ef_active::describe(Type<ef_active>& type) { type.field("destroyTime", &ef_active::destroyTime); }
ENGINE_COMPONENT(ef_active);

Routine ef_active::co_hide() {
    co_await engine::seconds(destroyTime);
    object().set_active(false);
}

void ef_anim::describe(Type<ef_anim>& type) {
    type.operation("play", &ef_anim::play);
    type.operation("stop", &ef_anim::stop);
    type.operation("hide", &ef_anim::hide);
}
ENGINE_COMPONENT(ef_anim);

// play() uses anim without a test and runs at each activation, so the object needs an Animator
// beside this.
void ef_anim::on_create() { anim = get<engine::Animator>(); }
void ef_anim::play() { anim->speed = 1; }
void ef_anim::stop() { anim->speed = 0; }

void ef_move_time::describe(Type<ef_move_time>& type) {
    type.field("time", &ef_move_time::time);
    type.field("tpos", &ef_move_time::tpos);
}
ENGINE_COMPONENT(ef_move_time);

void ef_move_time::on_frame() {
    // With a time of 1, a timer of 0.25 puts it a quarter of the way. A time of 0 goes straight to
    // tpos without the division, and after the slide the object is held there.
    object().set_local_position(timer < time ? engine::lerp(spos, tpos, timer / time) : tpos);
    timer += engine::time().delta;
}

ENGINE_COMPONENT(ef_randomRotation);

}  // namespace murko
