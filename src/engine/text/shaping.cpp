/*
 * Turns a rich text into a flat list of pieces, span by span: glyphs, spaces, line ends and
 * sprites. Each span of text is cut into runs of one face, and that face shapes the run; a
 * sprite's span becomes a single piece without shaping. Advances are in ems, so the pieces serve
 * any font size.
 */
#include "engine/text/shaping.h"

#include <unicode/uchar.h>

#include "engine/text/utf8.h"

namespace engine::text {
namespace {

bool has_letters(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        if (u_isalpha(static_cast<UChar32>(next_character(utf8, at)))) return true;
    }
    return false;
}

/// Marks and invisible characters are shaped together with what they follow.
bool clings(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0;
}

struct Shaper {
    const RichText& source;
    Typefaces& faces;
    bool heading;
    std::vector<Piece> pieces;

    void add_mark(Piece::Kind kind, std::size_t byte, std::uint32_t span, float advance) {
        pieces.push_back(
            {.kind = kind, .byte = static_cast<std::uint32_t>(byte), .span = span, .advance = advance});
    }

    void add_run(std::size_t begin, std::size_t end, FaceId face, std::uint32_t span) {
        if (begin == end) return;
        for (const Face::Glyph& glyph : faces.face(face).shape(source.text, begin, end, faces.language())) {
            // `cluster` has to be a byte of the whole text, not of the run. Only the plain space
            // counts as one; an ideographic or no-break space is a glyph and takes up width even
            // at a line's end.
            const auto kind = source.text[glyph.cluster] == ' ' ? Piece::Kind::space : Piece::Kind::glyph;
            pieces.push_back({kind, face, glyph.index, glyph.cluster, span, glyph.advance, glyph.offset});
        }
    }

    /// Cuts the span into runs of one face each.
    void add_text(std::uint32_t span) {
        std::size_t run = source.spans[span].begin;
        const std::size_t end = source.spans[span].end;
        FaceId face = FaceId::latin;
        for (std::size_t at = run; at < end;) {
            const std::size_t start = at;
            const char32_t character = next_character(source.text, at);
            if (character == '\n') {
                add_run(run, start, face, span);
                add_mark(Piece::Kind::line_end, start, span, 0);
                run = at;
            } else if (start == run || !clings(character)) {
                // A mark inside a run skips this and stays in the face of its letter; at the start
                // of a run it has no letter before it and picks its own face.
                const FaceId wanted = faces.find(character, heading).value_or(FaceId::latin);
                if (wanted == face) continue;
                // For "ab漢字", with the ideographs in another face, bytes 0 to 2 become one run and
                // 2 to 8 the next. A run that is still empty adds nothing.
                add_run(run, start, face, span);
                run = start;
                face = wanted;
            }
        }
        add_run(run, end, face, span);
    }
};

}  // namespace

std::vector<Piece> shape(const RichText& text, Typefaces& faces, bool heading) {
    // Outside English the heading face is kept for texts without letters, such as "12/20".
    Shaper shaper{text, faces, heading && (faces.language() == "en" || !has_letters(text.text))};
    for (std::uint32_t span = 0; span < text.spans.size(); ++span) {
        if (text.spans[span].sprite.empty()) {
            shaper.add_text(span);
        } else {
            shaper.add_mark(Piece::Kind::sprite, text.spans[span].begin, span, sprite_advance);
        }
    }
    return std::move(shaper.pieces);
}

}  // namespace engine::text
