#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/texture.h"
#include "engine/text/face.h"

namespace engine::text {

/// A glyph as distances from its edge, from which any size and any outline can be drawn sharp.
struct DistanceField {
    static constexpr float pixels_per_em = 48;
    static constexpr int spread = Texture::distance_spread;

    Vec2i origin;  ///< of the bottom left corner, in pixels from the pen
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  ///< rows from the bottom up
};

/// `outline` is in ems, and so is `slim`, which is taken off every edge. An empty outline gives a field
/// without pixels.
DistanceField make_distance_field(std::vector<Segment> outline, float slim = 0);

}  // namespace engine::text
