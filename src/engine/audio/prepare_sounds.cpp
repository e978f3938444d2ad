/*
 * Collects an object's audio clip handles by instantiating named_in for them.
 */
#include "engine/audio/prepare_sounds.h"

#include "engine/content/named_in.h"

namespace engine {

std::vector<Asset<AudioClip>> clips_named_in(const Object& object) {
    return named_in<Asset<AudioClip>>(object);
}

}  // namespace engine
