#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/face.h"

namespace engine::text {

/// A glyph as distances from its edge, from which any size and any outline can be drawn sharp.
struct DistanceField {
    static constexpr float pixels_per_em = 48;
    static constexpr int spread = 9;  ///< pixels from the edge (128) to where the values end (0 and 255)

    Vec2i origin;  ///< of the bottom left corner, in pixels from the pen
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  ///< rows from the bottom up
};

/// `outline` is in ems. An empty one gives a field without pixels.
DistanceField make_distance_field(std::vector<Segment> outline);

}  // namespace engine::text
