#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/asset.h"

namespace engine {

class Object;

/// The clips that the object's components name in their fields, in the order found, each once. Handing
/// those of a tree's every object to Audio::prepare reads them before they are first played.
std::vector<Asset<AudioClip>> clips_named_in(const Object& object);

}  // namespace engine
