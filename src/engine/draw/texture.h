#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A picture as the renderer sees it: either a file that it loads on first use, or pixels that the
/// owner keeps and may change. It must outlive the frame that draws it.
class Texture {
public:
    enum class Format {
        color,     ///< four bytes a pixel: red, green, blue and alpha, premultiplied
        distance,  ///< one byte a pixel: a signed distance field, 128 on the edge, higher inside
    };

    /// Pixels from a distance field's edge to where its values end, at 0 and 255.
    static constexpr int distance_spread = 9;

    /// Pixels from the top left.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;

        bool operator==(const Area&) const = default;
    };

    explicit Texture(std::string file);
    /// Starts with every byte zero.
    Texture(Format format, int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Rows run from the top of the picture down. Call again for every change: it marks the pixels stale.
    std::uint8_t* edit_pixels();
    /// The same for a change of the pixels in `area` alone, so that a renderer can send only those.
    std::uint8_t* edit_pixels(Area area);
    /// Bounds all that changed after `revision`; nothing when the picture was edited whole since then.
    std::optional<Area> changed_since(std::uint32_t revision) const;

    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    const std::string& file() const { return _file; }  ///< empty for a texture made of pixels
    Format format() const { return _format; }
    int width() const { return _width; }  ///< 0 for a file
    int height() const { return _height; }
    std::uint64_t id() const { return _id; }  ///< never reused, so a renderer may cache by it
    std::uint32_t revision() const { return _revision; }

private:
    /// What edits up to `revision` changed, after the change before it.
    struct Change {
        std::uint32_t revision;
        Area area;
    };

    std::string _file;
    std::vector<std::uint8_t> _pixels;
    Format _format = Format::color;
    int _width = 0;
    int _height = 0;
    std::uint64_t _id;
    std::uint32_t _revision = 0;
    std::vector<Change> _changes;  ///< the latest, oldest first; the first follows `_changes_since`
    std::uint32_t _changes_since = 0;
};

/// A part of a texture. Coordinates run from (0, 0) at the texture's top left to (1, 1).
struct UvRect {
    Vec2 bottom_left{0, 1};
    Vec2 top_right{1, 0};

    /// The point at `share` of the way from the bottom left to the top right.
    Vec2 at(Vec2 share) const {
        return {bottom_left.x + (top_right.x - bottom_left.x) * share.x,
                bottom_left.y + (top_right.y - bottom_left.y) * share.y};
    }
    UvRect part(Vec2 from, Vec2 to) const { return {at(from), at(to)}; }
};

}  // namespace engine
