#pragma once

#include <GLES3/gl3.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/math.h"
#include "platform/gles/page_file.h"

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

/// A cooked page sent to the bound texture a band of rows at a time, so that the whole picture is never in
/// memory twice unless it was unpacked ahead, and a large one can be spread over several frames. Throws
/// std::runtime_error as PageFile does.
class PageUpload {
public:
    using Clock = std::chrono::steady_clock;

    /// Gives the bound texture room for every level.
    explicit PageUpload(const std::string& file);
    /// The same for a page whose header has been read already, or that has been unpacked whole.
    explicit PageUpload(PageFile page);

    /// What the driver holds for it.
    std::size_t bytes() const;
    /// Sends bands to the bound texture until `until`, and always one: a band that `band`, the longest that
    /// one took lately, says would end past it waits for the next call. Keeps `band` up to date. Answers
    /// whether the whole page has been sent.
    bool send(Clock::time_point until, Clock::duration& band);

private:
    PageFile _page;
    int _level = 0;
    int _top = 0;  ///< the next row of `_level` to send
};

/// The driver's copies of the engine's textures: made on first use. Over a budget of memory, those
/// unused for longest are dropped.
class TextureCache {
public:
    using Clock = PageUpload::Clock;

    /// What of a picture the driver may build its drawing code for: pictures alike in all of it share
    /// that code.
    struct Look {
        GLenum format = 0;
        bool levels = false;      ///< has smaller levels
        bool even_width = false;  ///< a power of two
        bool even_height = false;

        bool operator==(const Look&) const = default;
    };

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// A file that cannot be read is logged once and shows as black.
    void bind(const engine::Texture& texture);
    /// Makes the driver's copy ahead of need, within the budget, until `until`, and always a band of it.
    /// Opening a page, its storage, which the driver fills on the spot, and each next band wait for the next
    /// call when they would not fit in what is left, unless the time left is about as long as this screen's
    /// calls are given, or more than that would not hold them either, or the call before waited. Answers
    /// whether it is done, or will be made when first drawn; until then, call again. To make room it drops
    /// only pictures that have not been drawn for a few frames.
    bool prepare(const engine::Texture& texture, Clock::time_point until);
    /// Binds a held picture as `prepare` made it, without counting it as drawn. Answers its look, or
    /// nothing when it is not held whole.
    std::optional<Look> bind_prepared(const engine::Texture& texture);
    /// Unpacks the file of a picture that the driver lacks on a thread of its own, for a frame soon to
    /// draw it, which then only sends it. Nothing for one being unpacked already; one held counts as used
    /// now, so that it is not what makes room for others before that frame.
    void unpack_ahead(const engine::Texture& texture);
    /// Whether the page asked for by `unpack_ahead` is unpacked and waits for its frame.
    bool unpacked(const engine::Texture& texture) const;
    void end_frame();
    /// Whether the driver has a copy, whole or being made.
    bool holds(const engine::Texture& texture) const;

private:
    struct Entry {
        GLuint name = 0;
        std::uint32_t revision = 0;
        std::uint64_t last_used = 0;
        std::size_t bytes = 0;
        bool drawn = false;      ///< since it was last uploaded or asked for, rather than only prepared
        std::uint64_t made = 0;  ///< counts the uploads begun, so that the later has the higher number
        Look look;
    };

    /// A page whose copy is being made, over several calls of `prepare`.
    struct Loading {
        std::uint64_t id;
        std::string file;
        PageUpload page;
    };

    /// Makes the whole of a stale or missing copy, and binds it.
    Entry& upload(const engine::Texture& texture);
    void begin_upload(Entry& entry, const engine::Texture& texture);
    /// Reads the page's header. Empty, and logged, when the file cannot be read. Takes what has been opened
    /// or unpacked ahead of it.
    std::optional<PageFile> open_page(const engine::Texture& texture);
    /// Answers whether the page being loaded is done, or given up.
    bool send_loading(PageUpload::Clock::time_point until);
    /// Opens a missing copy, and binds it.
    Entry& new_entry(const engine::Texture& texture);
    /// What storage of `bytes` is likely to take.
    Clock::duration storage_takes(std::size_t bytes) const;
    /// Whether what is likely to take `takes`, in a call made at `called`, should wait for a call with more
    /// time left.
    bool waits_for_next(Clock::time_point called, Clock::time_point until, Clock::duration takes) const;
    /// Whether a call made at `called` was given less time than calls are at the start of a slice.
    bool late_in_slice(Clock::time_point called, Clock::time_point until) const;
    /// Drops the entry used longest ago of those that `can_drop` lets go. Answers whether there was one.
    template <class Can>
    bool drop_oldest(Can can_drop);
    /// Drops the picture prepared last of those that no frame has drawn, if there is one.
    bool drop_undrawn();
    void drop(std::unordered_map<std::uint64_t, Entry>::iterator entry);

    std::unordered_map<std::uint64_t, Entry> _entries;
    std::optional<Loading> _loading;  ///< one at a time, so that only one file is open
    /// A page opened whose storage waits for the next call.
    struct Waiting {
        std::uint64_t id;
        PageFile page;
    };
    std::optional<Waiting> _waiting;
    double _storage_seconds_per_byte = 1e-3 / (1 << 20);  ///< as the driver takes, measured as it goes
    Clock::duration _longest_left{};                      ///< of any call with an end for this screen
    /// The longest that a band took lately: unpacking it, which comes in blocks, varies a good deal.
    Clock::duration _band{};
    Clock::duration _opening{};  ///< the longest that opening a page took lately
    bool _waited = false;        ///< the call before waited for this one
    /// Pages being unpacked ahead, or unpacked and waiting for the frame that draws them.
    struct Unpacking {
        std::future<PageFile> page;
        std::uint64_t asked = 0;  ///< the frame
    };
    std::unordered_map<std::uint64_t, Unpacking> _unpacking;
    std::uint64_t _frame = 0;
    std::uint64_t _made = 0;
    std::uint64_t _last_prepared = 0;         ///< the frame of the latest call of `prepare`
    std::uint64_t _screen_prepared_from = 0;  ///< the frame that began preparing for the screen to come
    std::size_t _bytes = 0;
};

}  // namespace platform
