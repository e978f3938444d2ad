/*
 * Takes a pickup's tag away while its first child falls, then puts the tag back and removes
 * itself. The real tag is kept in a saved field, which also serves as the sign that a drop had
 * already begun.
 */
#include "run/pickups/itemDropAni.h"

#include "engine/anim/tween.h"
#include "engine/content/type.h"

namespace murko {

void itemDropAni::describe(Type<itemDropAni>& type) { type.saved("savedTag", &itemDropAni::savedTag); }
ENGINE_COMPONENT(itemDropAni);

void itemDropAni::on_create() {
    // One that was saved in the air comes back on the ground.
    if (!savedTag.empty()) return finish();
    savedTag = object().tag();
    setup();
}

void itemDropAni::setup() {
    constexpr float height = 1.2f;
    Object& skin = object().child(0);
    const float tz = skin.local_position().z;
    // Smaller z is higher here: the skin starts 1.2 above its resting z and falls back to it.
    skin.set_local_position({0, 0, tz - height});
    engine::tween_turn(skin, {0, 0, 720}, 0.3f).ease(engine::Ease::linear);
    engine::tween_local_position(skin, {0, 0, tz}, 0.7f)
        .ease(engine::Ease::out_bounce)
        .on_complete(*this, [this] { finish(); });
}

void itemDropAni::finish() {
    object().set_tag(savedTag);
    remove();
}

}  // namespace murko
