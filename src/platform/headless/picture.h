#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace platform {

/// What was on the screen.
struct Picture {
    engine::Vec2i size;
    std::vector<std::uint8_t> rgba;  ///< opaque; the top row comes first

    /// The pixel that lies `x` from the left and `y` from the top.
    engine::Color at(int x, int y) const;
    /// Throws when the file cannot be written.
    void save_png(const std::string& path) const;
};

}  // namespace platform
