#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/rich_text.h"
#include "engine/text/typefaces.h"

namespace engine::text {

/// The side of an inline sprite's square, and the room it takes in a line, in ems.
inline constexpr float sprite_size = 1.15f;
inline constexpr float sprite_advance = 1.25f;

/// One thing in a line. Lengths are in ems, so that a change of size or box needs no new shaping.
struct Piece {
    enum class Kind : std::uint8_t { glyph, space, sprite, line_end };

    Kind kind = Kind::glyph;
    FaceId face = FaceId::latin;
    std::uint32_t glyph = 0;
    std::uint32_t byte = 0;  ///< where it begins in the text; the same for a letter and its marks
    std::uint32_t span = 0;
    float advance = 0;
    Vec2 offset;
};

std::vector<Piece> shape(const RichText& text, Typefaces& faces, bool heading);

}  // namespace engine::text
