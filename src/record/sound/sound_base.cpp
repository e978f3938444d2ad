/*
 * Plays a named sound on a chosen hub, with an optional random variant.
 */
#include "record/sound/sound_base.h"

#include "engine/content/type.h"
#include "engine/scene/application.h"
#include "record/sound/sound_manager.h"

namespace murko {

void sound_base::describe(engine::Type<sound_base>& type) {
    type.field("arN", &sound_base::arN);
    type.field("code", &sound_base::code);
    type.field("randomRange", &sound_base::randomRange);
    type.operation("playSound", &sound_base::playSound);
}
ENGINE_COMPONENT(sound_base);
ENGINE_COMPONENT(sound_awake);
ENGINE_COMPONENT(sound_destroy);

void sound_base::playSound() {
    // With code "hit" and a range of 3 the name is "hit0", "hit1" or "hit2"; with 1 it stays
    // "hit", and the hub needs a clip of each name.
    const std::string variant = randomRange > 1 ? std::to_string(engine::rng().integer(0, randomRange)) : "";
    sound_manager::playOnHub(code + variant, arN);
}

}  // namespace murko
