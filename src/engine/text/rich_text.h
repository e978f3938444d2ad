#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A text with its tags taken out.
struct RichText {
    /// Bytes `begin` to `end` of `text`, which share one look.
    struct Span {
        std::size_t begin = 0, end = 0;
        std::optional<Color> color;
        std::optional<float> size;
        std::string sprite;  ///< resource path, when the span stands for an inline sprite
    };

    std::string text;         ///< valid UTF-8, with U+FFFC in the place of each sprite
    std::vector<Span> spans;  ///< in order, covering all of `text`
};

/// Obeys `<color=#rrggbbaa>` (also `#rgb`, `#rrggbb` and names such as `red`), `<size=42>`, their closing
/// tags and `<sprite name=dia>`. A tag left open lasts to the end, a stray closing tag is dropped, and
/// anything else in angle brackets is text. Takes any bytes.
RichText parse_rich_text(std::string_view source, bool obey_tags = true);

}  // namespace engine
