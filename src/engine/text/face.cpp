/*
 * Wraps one HarfBuzz font to look up characters, shape text into placed glyphs and flatten glyph
 * outlines into straight segments. Font units are divided by the em size on the way out. For an
 * outline, HarfBuzz calls the free functions below, which find their Pen through the untyped data
 * pointer. Shaping reuses the face's one buffer, so two calls to it on the same face must not
 * overlap.
 */
#include "engine/text/face.h"

#include <hb.h>

#include <string>

#include "engine/base/log.h"

namespace engine::text {
namespace {

/// Collects an outline, with its curves cut into straight pieces.
struct Pen {
    float em;
    std::vector<Segment> segments;
    Vec2 at;

    static Pen& of(void* data) { return *static_cast<Pen*>(data); }

    Vec2 point(float x, float y) const { return Vec2{x, y} / em; }

    void line(Vec2 to) {
        // A contour that already ended at its start gets no empty closing segment.
        if (to != at) segments.push_back({at, to});
        at = to;
    }

    void cubic(Vec2 b, Vec2 c, Vec2 d) {
        constexpr int pieces = 8;
        const Vec2 a = at;
        for (int i = 1; i < pieces; ++i) {
            const float t = static_cast<float>(i) / pieces, u = 1 - t;
            // The Bernstein form of the curve; halfway, the four points weigh 1/8, 3/8, 3/8 and
            // 1/8.
            line(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
        }
        // The end point is used as given, so rounding cannot leave a gap before the next piece.
        line(d);
    }
};

void move_to(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    Pen& pen = Pen::of(data);
    pen.at = pen.point(x, y);
}

void line_to(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    Pen& pen = Pen::of(data);
    pen.line(pen.point(x, y));
}

// HarfBuzz turns quadratic curves into cubic ones and closes each contour with a line.
void cubic_to(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x,
              float y, void*) {
    Pen& pen = Pen::of(data);
    pen.cubic(pen.point(x1, y1), pen.point(x2, y2), pen.point(x, y));
}

}  // namespace

Face::Face(FontFile file) : _buffer(hb_buffer_create()) {
    hb_blob_t* blob = hb_blob_create_from_file(file.path);
    hb_face_t* face = hb_face_create(blob, file.index);
    // HarfBuzz answers a failed load with an empty object instead of null, so a glyph count of
    // zero is the sign of it.
    if (hb_face_get_glyph_count(face) == 0) log_error(std::string("cannot read the font ") + file.path);
    _em = static_cast<float>(hb_face_get_upem(face));
    _font = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so these calls only
    // give up the local ones.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Face::~Face() {
    hb_buffer_destroy(_buffer);
    hb_font_destroy(_font);
}

bool Face::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_font, character, &glyph) != 0;
}

std::vector<Face::Glyph> Face::shape(std::string_view utf8, std::size_t begin, std::size_t end,
                                     std::string_view language) {
    hb_buffer_clear_contents(_buffer);
    // The whole text is passed with a range inside it, so clusters count bytes from the start of
    // `utf8`, not from `begin`.
    hb_buffer_add_utf8(_buffer, utf8.data(), static_cast<int>(utf8.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    hb_buffer_set_direction(_buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(_buffer,
                           hb_language_from_string(language.data(), static_cast<int>(language.size())));
    // Fills in only what is still unset, here the script, so it must follow the text and the two
    // settings above.
    hb_buffer_guess_segment_properties(_buffer);
    hb_shape(_font, _buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(_buffer, nullptr);
    std::vector<Glyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index, no longer a character.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(places[i].x_advance) / _em,
                          to_vec2({places[i].x_offset, places[i].y_offset}) / _em});
    }
    return glyphs;
}

std::vector<Segment> Face::outline(std::uint32_t glyph) const {
    hb_draw_funcs_t* calls = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(calls, move_to, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(calls, line_to, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(calls, cubic_to, nullptr, nullptr);
    Pen pen{.em = _em};
#if HB_VERSION_ATLEAST(7, 0, 0)
    hb_font_draw_glyph(_font, glyph, calls, &pen);
#else
    hb_font_get_glyph_shape(_font, glyph, calls, &pen);
#endif
    hb_draw_funcs_destroy(calls);
    // A member of a local is not moved implicitly; without std::move the segments would be copied.
    return std::move(pen.segments);
}

}  // namespace engine::text
