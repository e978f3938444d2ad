/*
 * Breaks shaped pieces into lines, stacks the lines and places them in a box, shrinking the text
 * if it does not fit. One typesetter runs at several scales: each run breaks, then stacks, then
 * aligns, since stacking needs the lines' sizes and aligning needs the height of the whole. Piece
 * advances are in ems, so a new scale needs no new shaping, and break places found once stay in
 * the Paragraphs for later runs.
 */
#include "engine/text/layout.h"

#include <algorithm>
#include <optional>

#include <unicode/uchar.h>

#include "engine/text/line_breaker.h"
#include "engine/text/utf8.h"

namespace engine::text {
namespace {

// All faces share one line box, so that a fallback glyph never shifts a line. In ems.
constexpr float line_height = 1.2f;
// The box reaches 0.6 em either way from the line's middle at 0.36, which makes 0.96 above the
// baseline and 0.24 below it.
constexpr float ascent = line_middle + line_height / 2;
constexpr float descent = line_height - ascent;

constexpr float body_leading = 1.06f;
constexpr float global_leading = body_leading / 0.64f;

/// A box that was sized to a text's own measure must hold it in spite of rounding.
bool exceeds(float length, float limit) { return limit > 0 && length > limit * 1.0001f; }

class Typesetter {
public:
    Typesetter(Paragraphs& text, const TextStyle& style, const Rect& box, const Typefaces& faces,
               LineBreaker& breaker)
        : _text(text), _pieces(text.pieces), _style(style), _box(box), _faces(faces), _breaker(breaker) {}

    Layout at_scale(float scale) {
        _layout = {.font_size = _style.size * scale};
        for (const RichText::Span& span : _text.source.spans) {
            _layout.span_sizes.push_back(span.size.value_or(_style.size) * scale);
        }
        if (!_pieces.empty()) break_lines();
        stack_lines();
        align_lines();
        _layout.overflows |= exceeds(_layout.size.x, _box.width) || exceeds(_layout.size.y, _box.height);
        return std::move(_layout);
    }

private:
    float size_of(std::size_t piece) const { return _layout.span_sizes[_pieces[piece].span]; }

    // Walks the pieces with a pen that starts again at 0 on each line. After a break the walk
    // returns to the first piece of the new line, so pieces already passed are measured again. A
    // text that ends in a line end gets an empty last line.
    void break_lines() {
        std::size_t begin = 0;
        float pen = 0;
        for (std::size_t at = 0; at < _pieces.size();) {
            const Piece& piece = _pieces[at];
            pen += piece.advance * size_of(at);
            std::size_t next_line = begin;
            if (piece.kind == Piece::Kind::line_end) {
                next_line = at + 1;
            } else if (_style.wrap && piece.kind != Piece::Kind::space && exceeds(pen, _box.width)) {
                // A space never gets here: it may hang past the edge without starting a new line.
                next_line = keep_company(begin, find_break(begin, at));
            }
            if (next_line == begin) {
                ++at;
                continue;
            }
            add_line(begin, next_line);
            begin = at = next_line;
            pen = 0;
        }
        add_line(begin, _pieces.size());
    }

    /// Where the line from `begin` ends, given that `excess` does not fit; `begin` when it cannot end yet.
    std::size_t find_break(std::size_t begin, std::size_t excess) {
        if (const std::optional<std::size_t> at = break_before(begin, excess)) return *at;
        // Cutting a word is the last resort: shrinking is tried first.
        _layout.overflows = true;
        // Pieces with the same byte form one cluster, such as a letter and its mark, and are not
        // parted.
        for (std::size_t at = excess; at > begin; --at) {
            if (_pieces[at].byte != _pieces[at - 1].byte) return at;
        }
        return begin;
    }

    /// The last place after `begin`, and not after `last`, where a line may break.
    std::optional<std::size_t> break_before(std::size_t begin, std::size_t last) {
        // A list once filled holds at least the entry for the text's end, so empty means not
        // looked up yet. It has to be emptied when the language or its words change.
        if (_text.breaks.empty()) _text.breaks = _breaker.find_breaks(_text.source.text, _faces.language());
        for (std::size_t at = last; at > begin; --at) {
            if (_pieces[at].byte != _pieces[at - 1].byte && _text.breaks[_pieces[at].byte]) return at;
        }
        return std::nullopt;
    }

    /// A paragraph that would end in one letter alone takes another from the line above, where both fit.
    std::size_t keep_company(std::size_t begin, std::size_t next_line) {
        std::size_t end = next_line;
        while (end < _pieces.size() && _pieces[end].kind != Piece::Kind::line_end) ++end;
        // With room for six of seven letters that may part anywhere, the lines would be 6 + 1; the
        // break place before that, 5, gives 5 + 2. A line of a single piece has none to give.
        if (next_line <= begin + 1 || letters_in(next_line, end) != 1) return next_line;
        const std::optional<std::size_t> earlier = break_before(begin, next_line - 1);
        if (!earlier || exceeds(measure(*earlier, end).width, _box.width)) return next_line;
        return *earlier;
    }

    /// Stops and brackets, which may not begin a line anyway, count for none.
    std::size_t letters_in(std::size_t begin, std::size_t end) const {
        std::size_t letters = 0;
        for (std::size_t at = begin; at < end; ++at) {
            const bool seen = at > begin && _pieces[at].byte == _pieces[at - 1].byte;
            if (_pieces[at].kind == Piece::Kind::space || seen) continue;
            std::size_t byte = _pieces[at].byte;
            if (!u_ispunct(static_cast<UChar32>(next_character(_text.source.text, byte)))) ++letters;
        }
        return letters;
    }

    Layout::Line measure(std::size_t begin, std::size_t end) const {
        Layout::Line line{.begin = begin, .end = end, .em = begin == end ? _layout.font_size : 0};
        float pen = 0;
        for (std::size_t at = begin; at < end; ++at) {
            const Piece::Kind kind = _pieces[at].kind;
            pen += _pieces[at].advance * size_of(at);
            // The pen passes over spaces but the width stops at the last glyph or sprite, so
            // trailing spaces neither shift an aligned line nor make it overflow.
            if (kind == Piece::Kind::glyph || kind == Piece::Kind::sprite) line.width = pen;
            // A line end adds to the height only of a line that holds nothing else.
            if (kind != Piece::Kind::line_end || at == begin) line.em = std::max(line.em, size_of(at));
        }
        return line;
    }

    void add_line(std::size_t begin, std::size_t end) { _layout.lines.push_back(measure(begin, end)); }

    /// Places the baselines below a top edge at 0.
    void stack_lines() {
        const float leading = _style.line_spacing * _faces.leading() *
                              (_style.font == Font::global ? global_leading : body_leading);
        const Layout::Line* above = nullptr;
        for (Layout::Line& line : _layout.lines) {
            // At size 40 with a leading of 1.06, the first baseline is at -38.4 and the second 48
            // * 1.06 = 50.88 below it, at -89.28. The leading spreads baselines only, so the first
            // line's top stays at 0.
            line.origin.y = above ? above->origin.y - (above->em * descent + line.em * ascent) * leading
                                  : -line.em * ascent;
            _layout.size = {std::max(_layout.size.x, line.width), line.em * descent - line.origin.y};
            above = &line;
        }
    }

    void align_lines() {
        const Vec2 share = anchor_of(_style.align);
        const float one_line = _layout.font_size * line_height;
        _layout.anchor = {_box.x + _box.width * share.x,
                          _box.max().y - (_box.height - one_line) * share.y - one_line / 2};
        // A block 40 high in a box of 100 with a share of 0.5 starts 30 below the box's top. A box
        // side of 0 works too: the text is then set against a point.
        const float top = _box.max().y - (_box.height - _layout.size.y) * share.y;
        for (Layout::Line& line : _layout.lines) {
            line.origin = {_box.x + (_box.width - line.width) * share.x, top + line.origin.y};
        }
    }

    Paragraphs& _text;
    const std::vector<Piece>& _pieces;
    const TextStyle& _style;
    const Rect& _box;
    const Typefaces& _faces;
    LineBreaker& _breaker;
    Layout _layout;
};

}  // namespace

Layout lay_out(Paragraphs& text, const TextStyle& style, const Rect& box, const Typefaces& faces,
               LineBreaker& breaker) {
    Typesetter typesetter(text, style, box, faces, breaker);
    Layout best = typesetter.at_scale(1);
    if (!best.overflows || style.min_size <= 0 || style.min_size >= style.size) return best;

    float fits = style.min_size / style.size, too_large = 1;
    best = typesetter.at_scale(fits);
    constexpr int halvings = 6;
    // Keeps `best` as the layout at `fits`, and `too_large` as the upper end of the search. From
    // size 40 with a least size of 20, the first try is 0.75, or 30, and six halvings narrow the
    // gap to 0.5 / 64, about 0.3 in size. If even the least size overflows, that layout is
    // returned as it is.
    for (int i = 0; i < halvings && !best.overflows; ++i) {
        const float scale = (fits + too_large) / 2;
        Layout attempt = typesetter.at_scale(scale);
        if (attempt.overflows) {
            too_large = scale;
        } else {
            fits = scale;
            best = std::move(attempt);
        }
    }
    return best;
}

}  // namespace engine::text
