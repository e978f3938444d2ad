#pragma once

#include "engine/base/math.h"

namespace engine {

/// Every font falls back to others for the scripts and symbols that it lacks.
enum class Font {
    body,
    /// A chunky display face for English, and for bare numbers in any language; otherwise as `body`.
    heading,
    /// The faces of `body` with tall lines, meant for a line spacing of 0.64, where the two look alike.
    global,
};

enum class Align { top_left, top, top_right, left, center, right, bottom_left, bottom, bottom_right };

/// Where in a box the alignment points, from (0, 0) at its top left to (1, 1).
constexpr Vec2 anchor_of(Align align) {
    return to_vec2({static_cast<int>(align) % 3, static_cast<int>(align) / 3}) / 2;
}

/// The point that an alignment stands for, in shares of a box from its bottom left.
constexpr Vec2 share_of(Align align) {
    const int index = static_cast<int>(align);
    return to_vec2({index % 3, 2 - index / 3}) / 2;
}

/// What decides where the glyphs go. Lengths are in the units of the box that the text is set in.
struct TextStyle {
    Font font = Font::body;
    float size = 28;     ///< one em; a line is 1.2 of it high
    float min_size = 0;  ///< above 0, the text shrinks as far as this to fit its box
    Align align = Align::center;
    bool wrap = false;
    float line_spacing = 1;  ///< scales the distance between baselines
    bool rich = true;        ///< whether tags are obeyed; turn it off for what a player typed

    bool operator==(const TextStyle&) const = default;
};

/// What may change without setting the text again.
struct TextPaint {
    Color color;        ///< a colour tag replaces it but for its alpha, which fades everything
    float outline = 0;  ///< thickness in ems, up to 0.14; 0.08 suits most text
    Color outline_color{0.043f, 0.055f, 0.086f, 1};
    float shadow = 0;  ///< how many ems below the text a copy lies, in the outline's colour
    bool depth_test = false;
};

}  // namespace engine
