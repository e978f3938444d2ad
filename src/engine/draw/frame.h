#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Texture;

/// Already placed in the world and lit, so that everything of one texture can share a draw call.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    /// Bytes of red, green, blue and alpha, premultiplied. Alpha 0 with a colour adds light.
    std::uint32_t color = 0;
    float edge = 0;  ///< for distance fields: the value at which the shape ends
};

/// The room that a frame's vertices and indices have from the start: the lobby with the heroes' cards takes
/// about two thirds of it, and its first frame grew them step by step, copying them at each step. Once
/// grown they were as large, and they are kept from frame to frame. (Their pages are still first written,
/// and the batches' own index lists still grow, in the first large frame.)
constexpr std::size_t frame_vertices_ahead = 1 << 14;
constexpr std::size_t frame_indices_ahead = 3 << 13;

/// Pixels from the bottom left of the screen.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

constexpr PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

enum class DepthUse : std::uint8_t { ignore, test, test_and_write };

struct DrawState {
    const Texture* texture = nullptr;  ///< null draws the vertex colours alone
    bool blend = true;
    DepthUse depth = DepthUse::ignore;
    PixelRect clip;

    bool operator==(const DrawState&) const = default;
};

/// One draw call: triangles that share a state.
struct Batch {
    DrawState state;
    bool clear_depth = false;  ///< before the triangles are drawn
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
};

/// What one camera draws.
struct Pass {
    Mat4 world_to_clip;  ///< x, y and z all end in -1..1
    PixelRect viewport;
    std::optional<Color> clear_color;
    bool clear_depth = true;
    int pixel_size = 1;  ///< above 1, the pass is drawn that much coarser and enlarged
    std::vector<Batch> batches;
};

/// Everything on the screen, in the order it is drawn.
struct Frame {
    Vec2i size;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Pass> passes;

    int draw_calls() const {
        std::size_t count = 0;
        for (const Pass& pass : passes) count += pass.batches.size();
        return static_cast<int>(count);
    }
};

/// The back end that shows frames. Hand one over with `app.provide<Renderer>`, at any time; until
/// then no frame is put together.
class Renderer {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~Renderer() = default;
    virtual void render(const Frame& frame) = 0;
    /// Readies a texture ahead of the frame that first draws it, as behind a loading screen, a little at a
    /// time: until `until`, the end of the caller's slice of work. A step that would not fit in what is
    /// left of the slice waits for the next call, which should begin a slice. Answers whether it is done,
    /// or left for its first drawing; until then, call again.
    virtual bool prepare(const Texture& /*texture*/, Clock::time_point /*until*/) { return true; }
    /// Starts the costly part of a texture's first use off the frame's thread, for a frame soon to draw
    /// it, which then does only the rest. For what play shows first, when there are too few frames
    /// between to `prepare` it a little at a time.
    virtual void prepare_soon(const Texture& /*texture*/) {}
};

}  // namespace engine
