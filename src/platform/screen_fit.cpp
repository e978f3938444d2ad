/*
 * Centres the game's picture in a framebuffer and converts points from top-left to bottom-left
 * coordinates.
 */
#include "platform/screen_fit.h"

#include <algorithm>

namespace platform {

engine::Vec2 ScreenFit::to_screen(engine::Vec2 from_top_left) const {
    return {from_top_left.x - origin.x, origin.y + size.y - from_top_left.y};
}

ScreenFit fit_screen(engine::Vec2i framebuffer) {
    // For 1920x1080 the width becomes 1080 * 9 / 16 = 607 and the height stays 1080, so the origin
    // is (656, 0). The lower bound of 1 keeps an empty framebuffer from giving an empty size.
    const engine::Vec2i size{std::max(1, std::min(framebuffer.x, framebuffer.y * 9 / 16)),
                             std::max(1, std::min(framebuffer.y, framebuffer.x * 21 / 9))};
    return {{(framebuffer.x - size.x) / 2, (framebuffer.y - size.y) / 2}, size};
}

}  // namespace platform
