#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/frame.h"

namespace engine {

/// Sorts triangles into as few batches as keep the picture the same: a piece joins an earlier batch of its
/// state whenever nothing drawn since then overlaps it.
class Batcher {
public:
    /// With room for a frame of `frame_vertices_ahead`.
    Batcher();

    /// Empties the frame, keeping its memory.
    void begin_frame(Vec2i size);
    void begin_pass(Pass pass);
    void end_pass();

    /// Names the state and the pixels of the polygons that follow.
    void begin_piece(const DrawState& state, const PixelRect& bounds);
    /// Room for the corners of a convex polygon, valid until the next call.
    Vertex* polygon(std::uint32_t corners);
    /// The same for polygons of `counts` corners one after the other, `corners` in all.
    Vertex* polygons(std::span<const std::uint32_t> counts, std::uint32_t corners);
    /// Takes effect before the next piece.
    void clear_depth() { _clear_depth = true; }

    const Frame& frame() const { return _frame; }

private:
    struct Open {
        Batch batch;
        std::vector<std::uint32_t> indices;
        std::vector<PixelRect> covered;

        bool overlaps(const PixelRect& bounds) const;
        void cover(const PixelRect& bounds);
    };

    Open* joinable(const DrawState& state, const PixelRect& bounds);
    Open& open(const DrawState& state);

    Frame _frame;
    std::vector<Open> _open;  ///< the first `_used` belong to this pass; the rest wait to be reused
    size_t _used = 0;
    Open* _current = nullptr;
    bool _clear_depth = false;
};

/// The colour of a vertex from straight red, green and blue, which are clamped.
inline std::uint32_t pack_color(Vec3 color, float alpha, bool additive) {
    const float scale = clamp01(alpha) * 255;
    const auto byte = [scale](float channel) {
        return static_cast<std::uint32_t>(std::min(1.0f, std::max(0.0f, channel)) * scale + 0.5f);
    };
    return byte(color.x) | byte(color.y) << 8 | byte(color.z) << 16 | (additive ? 0 : byte(1) << 24);
}

}  // namespace engine
