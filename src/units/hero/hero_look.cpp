// Which model the hero shows, where it faces and what it plays.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "record/core.h"
#include "run/gameUtil.h"
#include "units/hero/hero.h"

namespace murko {

Asset<engine::Sprite> hero::spr_portrait() const {
    return Asset<engine::Sprite>::load(
        engine::format("sprite/portrait/{0}{1}", stat_class, core::artStyle()));
}

// Looks the animator up anew on each call, since setForm can replace the model. The result is null
// if a form has no animator.
engine::Animator* hero::ani() const {
    if (!bl_formed()) return tr_skin_style->get<engine::Animator>();
    auto* animator = tr_form->get_below<engine::Animator>(engine::Search::all);
    if (animator) animator->set_float("speed", 1);
    return animator;
}

// The suffix picks the weapon's variant of a state: type 2 turns "death" into "death 2". A form
// has no variants, so it gets the bare name.
std::string hero::aniWeaponCode() const { return bl_formed() ? "" : " " + std::to_string(weaponTypeN); }
std::string hero::rollState() const { return bl_formed() ? "run" : "roll" + aniWeaponCode(); }
void hero::playAction(std::string_view state) { ani()->play(std::string(state) + aniWeaponCode(), 0); }

// Destroyed models do not count, so an old form still among the children does not keep the hero
// formed.
bool hero::bl_formed() const {
    return std::ranges::any_of(tr_form->children_view(),
                               [](const Object* model) { return !model->destroyed(); });
}

void hero::setForm(const Template& pre) {
    for (Object* model : tr_form->children()) model->destroy();
    if (pre) engine::instantiate(pre, tr_form.get()).set_local_position({});
}

void hero::showForm() {
    const bool formed = bl_formed();
    tr_form->set_active(formed);
    tr_skin_style->set_active(!formed);
}

void hero::deathFireMode(bool on) {
    // exchange hands back the old value, so the models are switched only on a change.
    if (std::exchange(bl_deathFireMode, on) != on) showDeathFire();
}

void hero::showDeathFire() {
    tr_skin_style->child(0).set_active(bl_deathFireMode);
    tr_skin_style->child(skinN).set_active(!bl_deathFireMode);
}

void hero::headTo(Vec2 direction) { headTo(gameUtil::AngleTo({}, direction)); }
// At 90 degrees the skin is unturned. The other overloads end in the Quat one, which turns the
// skin alone and not the hero's object.
void hero::headTo(float degrees) { headTo(Quat::about_z(degrees - 90)); }
void hero::headTo(Quat rotation) { tr_skin->set_local_rotation(rotation); }

void hero::setGuide() { sr->color = color_guide; }

}  // namespace murko
