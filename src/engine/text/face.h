#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/font_files.h"

struct hb_font_t;
struct hb_buffer_t;

namespace engine::text {

/// A straight piece of a glyph's closed contours.
struct Segment {
    Vec2 from, to;
};

/// One typeface. Its file is mapped, not read, so only the parts in use take memory. Lengths are in ems.
class Face {
public:
    struct Glyph {
        std::uint32_t index;
        std::uint32_t cluster;  ///< byte of the text at which its character begins
        float advance;
        Vec2 offset;
    };

    /// A file that cannot be read is logged and gives a face without characters.
    explicit Face(FontFile file);
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face();

    bool has(char32_t character) const;
    /// Shapes bytes `begin` to `end` of `utf8`, left to right; the rest serves as context.
    std::vector<Glyph> shape(std::string_view utf8, std::size_t begin, std::size_t end,
                             std::string_view language);
    std::vector<Segment> outline(std::uint32_t glyph) const;

private:
    hb_font_t* _font;
    hb_buffer_t* _buffer;
    float _em;  ///< in font units
};

}  // namespace engine::text
