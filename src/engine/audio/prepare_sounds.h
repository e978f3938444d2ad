#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/asset.h"

namespace engine {

class Object;

/// The clips that the components of a tree name in their fields, inactive parts too, in the order found,
/// each once. Handing them to Audio::prepare reads them before they are first played.
std::vector<Asset<AudioClip>> clips_named_below(const Object& root);
/// The same for the object's own components alone.
std::vector<Asset<AudioClip>> clips_named_in(const Object& object);

}  // namespace engine
