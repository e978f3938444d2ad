/*
 * Turns text into glyph and sprite quads in stages whose results are kept until their input
 * changes. `set` shapes the text into pieces measured in ems, then lays them out as lines in a
 * box; the first `draw` after that looks the glyphs up in the atlas and fixes their positions.
 * Lines refer to pieces by index, and pieces to spans, so `shaped` and `layout` have to change
 * together. The queries read the stored layout and so answer for the last call of `set`.
 */
#include "engine/text/text_block.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/content/asset.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"
#include "engine/text/distance_field.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/layout.h"

namespace engine {
namespace {

using text::DistanceField;
using text::Piece;

constexpr float spread = DistanceField::spread / DistanceField::pixels_per_em;  // in ems
// `draw` clamps to this, whatever outline the caller asks for.
constexpr float thickest_outline = 0.14f;
/// Room for the soft edge of small text, in ems.
constexpr float fringe = 0.06f;

struct PlacedGlyph {
    // Points into the atlas, so the entry has to stay where it is until the glyphs are placed
    // anew.
    const text::GlyphAtlas::Entry* entry;
    Vec2 pen;
    float size;
    std::optional<Color> color;
};

struct PlacedSprite {
    Asset<Sprite> sprite;
    Vec2 center;
    float size;
};

/// One layer of the glyphs: their shadow, their outline or their face.
struct Coat {
    Color color;
    bool tagged_colors = false;
    float fatten = 0;  ///< ems
    float drop = 0;    ///< ems
};

void draw_coat(DrawList& list, const Mat4& to_world, const std::vector<PlacedGlyph>& glyphs, const Coat& coat,
               bool depth_test) {
    // Lowering the edge fattens the glyph: 0.5 gives its own outline, a coat half as fat as the
    // spread is cut at 0.25, and one as fat as the spread at 0.
    Paint paint{.depth_test = depth_test, .edge = 0.5f - 0.5f * coat.fatten / spread};
    // The unused part of the spread is left out, which halves the pixels to fill.
    const float trim = std::max(spread - coat.fatten - fringe, 0.0f);
    const Vec2 inset{trim, trim}, drop{0, coat.drop};
    for (const PlacedGlyph& glyph : glyphs) {
        const auto& [page, uv, bounds] = *glyph.entry;
        // The texture loses the same share on every side as the quad does, or the glyph would come
        // out stretched.
        const Vec2 share{trim / bounds.width, trim / bounds.height};
        // A tag's colour shows in the face alone, but its alpha counts in every coat: a tag at 0.5
        // in a coat at 0.5 is drawn at 0.25, so a faint letter has a faint shadow too.
        const bool tagged = coat.tagged_colors && glyph.color;
        const Color own = glyph.color.value_or(Color::white);
        paint.texture = page;
        list.quad(paint, to_world, glyph.pen + (bounds.min() + inset - drop) * glyph.size,
                  glyph.pen + (bounds.max() - inset - drop) * glyph.size, uv.part(share, Vec2{1, 1} - share),
                  (tagged ? own : coat.color).with_alpha(own.a * coat.color.a));
    }
}

void draw_sprite(DrawList& list, const Mat4& to_world, const PlacedSprite& placed, const TextPaint& paint) {
    // A missing sprite still leaves its gap, since the pen has already moved past it.
    if (!placed.sprite) return;
    const Sprite& sprite = *placed.sprite;
    // The longer side fills the square and the other keeps its proportion: a 200 by 100 sprite
    // placed at size 40 is drawn 40 by 20.
    const Vec2 half = sprite.size * (placed.size / 2 / std::max(sprite.size.x, sprite.size.y));
    list.quad({.texture = sprite.texture.get(), .depth_test = paint.depth_test}, to_world,
              placed.center - half, placed.center + half, sprite.uv, Color::white.with_alpha(paint.color.a));
}

}  // namespace

// The inputs of the last `set` come first, to compare the next call with; below them is what was
// made from them. `fonts` starts as null, so the first `set` shapes even an empty text.
struct TextBlock::State {
    Fonts* fonts = nullptr;
    std::string text;
    int rules = -1;
    TextStyle style;
    Rect box;

    text::Paragraphs shaped;
    text::Layout layout;

    /// Made on first drawing, so that measuring never renders a glyph.
    bool placed = false;
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedSprite> sprites;

    // Walks the pieces of each line from its origin, with the pen in the units of the box. The old
    // lists are emptied here and not in `set`, which merely marks them as out of date.
    void place() {
        glyphs.clear();
        sprites.clear();
        for (const text::Layout::Line& line : layout.lines) {
            Vec2 pen = line.origin;
            for (std::size_t at = line.begin; at < line.end; ++at) pen.x += place(shaped.pieces[at], pen);
        }
        placed = true;
    }

    /// Returns how far the pen moves on.
    float place(const Piece& piece, Vec2 pen) {
        const RichText::Span& span = shaped.source.spans[piece.span];
        const float size = layout.span_sizes[piece.span];
        if (piece.kind == Piece::Kind::glyph) {
            const auto& entry = fonts->_atlas->entry(*fonts->_faces, piece.face, piece.glyph);
            // An entry without a page gets no quad, but its advance still counts.
            if (entry.page) glyphs.push_back({&entry, pen + piece.offset * size, size, span.color});
        } else if (piece.kind == Piece::Kind::sprite) {
            // With an advance of 1.25 ems at size 28, the pen moves on by 35, the centre lies 17.5
            // along, and the sprite's square has sides of 1.15 * 28 = 32.2.
            const Vec2 center = pen + Vec2{piece.advance / 2, text::line_middle} * size;
            sprites.push_back({Asset<Sprite>::load(span.sprite), center, text::sprite_size * size});
        }
        return piece.advance * size;
    }
};

TextBlock::TextBlock() : _state(std::make_unique<State>()) {}

// Defined here because `State` is incomplete in the header, and the unique_ptr needs the whole
// type to delete it.
TextBlock::~TextBlock() = default;

TextBlock& TextBlock::set(Fonts& fonts, std::string_view text, const TextStyle& style, const Rect& box) {
    State& state = *_state;
    // Size, alignment, wrapping, spacing and box are left out: pieces are in ems, so these need a
    // new layout but no new shaping.
    const bool same_shape = state.fonts == &fonts && state.text == text && state.style.font == style.font &&
                            state.style.rich == style.rich && state.rules == fonts._rules_changes;
    if (same_shape && state.style == style && state.box == box) return *this;
    if (!same_shape) {
        state.fonts = &fonts;
        state.text = text;
        state.rules = fonts._rules_changes;
        // Pieces that were shaped ahead are moved in whole, source included, since their span
        // numbers fit that source alone. The count below goes up just for text shaped on the spot.
        if (std::optional<text::Paragraphs> ahead = fonts.take_shaped(text, style.font, style.rich)) {
            state.shaped = std::move(*ahead);
        } else {
            state.shaped = {.source = parse_rich_text(text, style.rich)};
            state.shaped.pieces =
                text::shape(state.shaped.source, *fonts._faces, style.font == Font::heading);
            ++fonts._shaped_count;
        }
    }
    state.style = style;
    state.box = box;
    state.layout = text::lay_out(state.shaped, style, box, *fonts._faces, *fonts._breaker);
    state.placed = false;
    return *this;
}

Vec2 TextBlock::size() const { return _state->layout.size; }

float TextBlock::font_size() const { return _state->layout.font_size; }

bool TextBlock::overflows() const { return _state->layout.overflows; }

std::vector<std::string> TextBlock::lines() const {
    const text::Paragraphs& shaped = _state->shaped;
    // A line's `end` may be one past the last piece, which stands for the end of the text.
    const auto byte_of = [&](std::size_t piece) {
        return piece < shaped.pieces.size() ? shaped.pieces[piece].byte : shaped.source.text.size();
    };
    std::vector<std::string> lines;
    for (const text::Layout::Line& line : _state->layout.lines) {
        std::string words =
            shaped.source.text.substr(byte_of(line.begin), byte_of(line.end) - byte_of(line.begin));
        // On a line of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the
        // whole line is erased.
        words.erase(words.find_last_not_of(" \n") + 1);
        lines.push_back(std::move(words));
    }
    return lines;
}

// The last line is never wrapped, as nothing follows it. Of three lines of which the first ends in
// a `line_end` piece and the second does not, the result is false, true, false.
std::vector<bool> TextBlock::wrapped() const {
    const text::Layout& layout = _state->layout;
    const std::vector<Piece>& pieces = _state->shaped.pieces;
    std::vector<bool> wrapped;
    for (std::size_t line = 0; line < layout.lines.size(); ++line) {
        const std::size_t end = layout.lines[line].end;
        // The test for 0 comes first, or an empty line at the start would read before the first
        // piece.
        const bool broken = end > 0 && end <= pieces.size() && pieces[end - 1].kind == Piece::Kind::line_end;
        wrapped.push_back(line + 1 < layout.lines.size() && !broken);
    }
    return wrapped;
}

Vec2 TextBlock::caret() const {
    const text::Layout& layout = _state->layout;
    if (layout.lines.empty()) return layout.anchor;
    const text::Layout::Line& line = layout.lines.back();
    Vec2 caret = line.origin + Vec2{0, text::line_middle * line.em};
    // Spaces at the end count too, so the caret moves when one is typed.
    for (std::size_t at = line.begin; at < line.end; ++at) {
        const Piece& piece = _state->shaped.pieces[at];
        caret.x += piece.advance * layout.span_sizes[piece.span];
    }
    return caret;
}

void TextBlock::draw(DrawList& list, const Mat4& to_world, const TextPaint& paint) {
    State& state = *_state;
    if (paint.color.a <= 0) return;
    // Text that is wholly faded has returned by now and has asked the atlas for nothing.
    if (!state.placed) state.place();

    const float outline = clamp(paint.outline, 0.0f, thickest_outline);
    // The dark layers lie under the whole glyph: they fade faster, or fading text would turn muddy.
    const float fade = clamp01(paint.color.a);
    // At alpha 0.5 the face is drawn at half strength but the dark layers at a quarter.
    const Color dark = paint.outline_color.with_alpha(paint.outline_color.a * fade * fade);
    const auto draw = [&](const Coat& coat) {
        draw_coat(list, to_world, state.glyphs, coat, paint.depth_test);
    };
    // Later quads cover earlier ones, so the order is shadow, outline, face, sprites. The shadow
    // is as fat as the outline, to match the shape above it.
    if (paint.shadow != 0) draw({.color = dark, .fatten = outline, .drop = paint.shadow});
    if (outline > 0) draw({.color = dark, .fatten = outline});
    draw({.color = paint.color, .tagged_colors = true});
    for (const PlacedSprite& sprite : state.sprites) draw_sprite(list, to_world, sprite, paint);
}

}  // namespace engine
