#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace platform {

/// The default sound device, or null when there is none. Only one may be open at a time.
std::shared_ptr<engine::AudioOutput> open_sdl_audio();

}  // namespace platform
