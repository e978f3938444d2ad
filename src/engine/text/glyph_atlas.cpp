/*
 * Draws each glyph's distance field once, on first request, and packs it into square texture
 * pages. A lookup goes by face and glyph; on a miss the outline becomes a field, which is copied
 * into free room on the last page, and its place is kept. Pages fill in shelves from the top, and
 * an earlier page is never reopened.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/text/distance_field.h"
#include "engine/text/typefaces.h"

namespace engine::text {
namespace {

constexpr int page_size = 1024;
/// As drawn, the display face is so plump that its small holes close up on a phone. In ems.
constexpr float heading_slim = 0.011f;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::entry(Typefaces& faces, FaceId face, std::uint32_t glyph) {
    // The glyph index has the low 24 bits of the key to itself and must stay below 2^24, or it
    // would run into the face.
    const auto [place, is_new] = _entries.try_emplace(static_cast<std::uint32_t>(face) << 24 | glyph);
    if (is_new) {
        const float slim = face == FaceId::heading ? heading_slim : 0;
        place->second = store(make_distance_field(faces.face(face).outline(glyph), slim));
    }
    return place->second;
}

GlyphAtlas::Entry GlyphAtlas::store(const DistanceField& field) {
    if (field.pixels.empty() || std::max(field.width, field.height) > page_size) return {};
    const Vec2i corner = allocate(field.width, field.height);
    Texture& page = *_pages.back();
    const int bottom = corner.y + field.height;
    std::uint8_t* pixels = page.edit_pixels({corner.x, corner.y, field.width, field.height});
    // The field's rows run upwards and the page's downwards, so row 0 lands on the lowest row of
    // the place, `bottom - 1`.
    for (int row = 0; row < field.height; ++row) {
        std::copy_n(field.pixels.data() + row * field.width, field.width,
                    pixels + (bottom - 1 - row) * page_size + corner.x);
    }
    constexpr float em = DistanceField::pixels_per_em;
    return {
        &page,
        {to_vec2({corner.x, bottom}) / page_size, to_vec2({corner.x + field.width, corner.y}) / page_size},
        Rect::between(to_vec2(field.origin) / em,
                      to_vec2(field.origin + Vec2i{field.width, field.height}) / em)};
}

std::vector<const Texture*> GlyphAtlas::pages() const {
    std::vector<const Texture*> pages;
    for (const auto& page : _pages) pages.push_back(page.get());
    return pages;
}

Vec2i GlyphAtlas::allocate(int width, int height) {
    // A glyph 40 wide at x = 1000 would end at 1040, past 1024, so it opens a new shelf below the
    // tallest glyph of this one.
    if (_cursor.x + width > page_size) {
        _cursor = {0, _cursor.y + _shelf_height};
        _shelf_height = 0;
    }
    if (_pages.empty() || _cursor.y + height > page_size) {
        _pages.push_back(std::make_unique<Texture>(Texture::Format::distance, page_size, page_size));
        _cursor = {};
        _shelf_height = 0;
    }
    const Vec2i corner = _cursor;
    _cursor.x += width;
    _shelf_height = std::max(_shelf_height, height);
    return corner;
}

}  // namespace engine::text
