/*
 * Takes the box through shut and open by pausing and resuming one animation. The animator's
 * enabled flag is the pause itself: stop() clears it, and onClick() acts only while it is clear.
 * open() lets the screen reveal an item; the next tap shuts the box and starts another round if
 * items are left.
 */
#include "ui/shop/ui_unboxing_box.h"

#include "engine/anim/animator.h"
#include "engine/content/type.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/image.h"
#include "record/sound/sound_manager.h"
#include "ui/shop/ui_unboxing.h"

namespace murko {

void ui_unboxing_box::describe(Type<ui_unboxing_box>& type) {
    type.field("btNext", &ui_unboxing_box::btNext);
    type.field("btEnd", &ui_unboxing_box::btEnd);
    type.field("ar_sp_box", &ui_unboxing_box::ar_sp_box);
    type.field("ar_sp_box_open", &ui_unboxing_box::ar_sp_box_open);
    type.field("ar_model", &ui_unboxing_box::ar_model);
    type.field("gbj_slot", &ui_unboxing_box::gbj_slot);
    type.operation("stop", &ui_unboxing_box::stop);
    type.operation("open", &ui_unboxing_box::open);
    type.operation("onClick", &ui_unboxing_box::onClick);
}
ENGINE_COMPONENT(ui_unboxing_box);

void ui_unboxing_box::on_create() {
    anim = object().get<engine::Animator>();
    img = object().get<engine::Image>();
}

void ui_unboxing_box::setup(int spriteCode) {
    // Must be set before shut(), which picks the closed picture by it.
    boxSpriteCode = static_cast<size_t>(spriteCode);
    for (size_t i = 0; i < ar_model.size(); ++i) ar_model[i]->set_active(i == boxSpriteCode);
    // A slow store may deliver a pack while another box stands open.
    shut();
    // Starts the loop from its beginning and enables the animator, which an earlier stop() may
    // have left disabled.
    anim->play("unbox", 0);
    anim->set_enabled(true);
}

void ui_unboxing_box::shut() {
    isOpened = false;
    btNext->set_active(false);
    btEnd->set_active(false);
    gbj_slot->set_active(false);
    img->set_sprite(ar_sp_box.at(boxSpriteCode));
}

void ui_unboxing_box::stop() { anim->set_enabled(false); }

void ui_unboxing_box::open() {
    sound_manager::playOnHub("ice_blast_projectile_spell_02");
    img->set_sprite(ar_sp_box_open.at(boxSpriteCode));
    isOpened = true;
    ui_unboxing& screen = *ui_unboxing::instance();
    gbj_slot->set_active(true);
    // Has to come before the buttons are set: it advances the screen's index, so at the last item
    // bl_leftItem() is already false and btEnd appears.
    screen.getItem();
    btNext->set_active(screen.bl_leftItem());
    btEnd->set_active(!screen.bl_leftItem());
}

void ui_unboxing_box::onClick() {
    // Taps while the animation runs are ignored. With the box open and no item left, a tap does
    // nothing either.
    if (anim->enabled()) return;
    ui_unboxing& screen = *ui_unboxing::instance();
    if (!isOpened) {
        anim->set_enabled(true);
        sound_manager::playOnHub("magic_conjure_charge1_03");
    } else if (screen.bl_leftItem()) {
        shut();
        screen.gbj_name->set_active(false);
        anim->set_enabled(true);
        screen.startAni();
    }
}

}  // namespace murko
