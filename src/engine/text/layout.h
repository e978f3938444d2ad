#pragma once

#include <vector>

#include "engine/text/shaping.h"
#include "engine/text/text_style.h"

namespace engine::text {

class LineBreaker;

/// How far above the baseline the middle of a line lies, in ems: half a capital letter.
inline constexpr float line_middle = 0.36f;

/// A shaped text, ready to be set at any size in any box.
struct Paragraphs {
    RichText source;
    std::vector<Piece> pieces;
    std::vector<bool> breaks;  ///< by byte; looked up only once a line has proved too long
};

struct Layout {
    struct Line {
        std::size_t begin = 0, end = 0;  ///< pieces
        float width = 0;                 ///< without trailing spaces
        float em = 0;                    ///< the largest size in the line
        Vec2 origin;                     ///< left end of the baseline
    };

    std::vector<Line> lines;
    std::vector<float> span_sizes;  ///< by span, after shrinking
    float font_size = 0;
    Vec2 size;
    Vec2 anchor;  ///< the middle of where a first line would begin, were it empty
    bool overflows = false;
};

/// A side of `box` that is not above 0 sets no limit.
Layout lay_out(Paragraphs& text, const TextStyle& style, const Rect& box, const Typefaces& faces,
               LineBreaker& breaker);

}  // namespace engine::text
