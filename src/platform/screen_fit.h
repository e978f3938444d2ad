#pragma once

#include "engine/base/math.h"

namespace platform {

/// The part of a framebuffer that shows the game, in pixels from its bottom left.
struct ScreenFit {
    engine::Vec2i origin;
    engine::Vec2i size;

    /// A point given from the framebuffer's top left, as a position on the game's screen.
    engine::Vec2 to_screen(engine::Vec2 from_top_left) const;

    bool operator==(const ScreenFit&) const = default;
};

/// Layouts hold from 9:16 to 9:21. Any other shape gets bars, equally wide on both sides.
ScreenFit fit_screen(engine::Vec2i framebuffer);

}  // namespace platform
