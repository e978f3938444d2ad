#pragma once

#include <optional>

#include "engine/input/input_event.h"

union SDL_Event;

namespace platform {

struct WindowMetrics {
    engine::Vec2i window;       ///< in the desktop's units, which the mouse is reported in
    engine::Vec2i framebuffer;  ///< in pixels: larger on a dense display
};

/// Nothing for an event that is no input, or a key that the engine does not know.
std::optional<engine::InputEvent> translate(const SDL_Event& event, const WindowMetrics& metrics);

/// The other way round, for tools that play through the window: what the desktop would report for the
/// event. The mouse stands in for the first finger; nothing comes for the others, nor for the focus,
/// which is the window's to announce.
std::optional<SDL_Event> imitate(const engine::InputEvent& event, const WindowMetrics& metrics);

}  // namespace platform
