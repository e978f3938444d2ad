#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>

#include "engine/base/math.h"

namespace engine {
class Texture;
}

namespace platform {

/// The one vertex shader with a fragment shader whose `main` is `body`.
class Program {
public:
    explicit Program(const char* body);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use(const engine::Mat4& world_to_clip) const;

private:
    GLuint _id;
    GLint _matrix;
};

/// Colour and depth to draw into off screen.
class RenderTarget {
public:
    /// `samples` is 0 for a target that is not multisampled.
    RenderTarget(engine::Vec2i size, int samples);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    GLuint framebuffer() const { return _framebuffer; }
    engine::Vec2i size() const { return _size; }

private:
    engine::Vec2i _size;
    GLuint _framebuffer = 0;
    GLuint _buffers[2] = {};
};

/// The driver's copies of the engine's textures: made on first use. Over a budget of memory, those
/// unused for longest are dropped.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// A file that cannot be read is logged once and shows as black.
    void bind(const engine::Texture& texture);
    /// Makes the driver's copy ahead of need, within the budget. To make room it drops only pictures that
    /// have not been drawn for a few frames.
    void prepare(const engine::Texture& texture);
    void end_frame();

private:
    struct Entry {
        GLuint name = 0;
        std::uint32_t revision = 0;
        std::uint64_t last_used = 0;
        std::size_t bytes = 0;
        bool drawn = false;  ///< since it was last uploaded, rather than only prepared
    };

    Entry& upload(const engine::Texture& texture);
    /// Drops the entry used longest ago, if `can_drop` lets it go. Answers whether it did.
    template <class Can>
    bool drop_oldest(Can can_drop);

    std::unordered_map<std::uint64_t, Entry> _entries;
    std::uint64_t _frame = 0;
    std::size_t _bytes = 0;
};

}  // namespace platform
