#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/texture.h"
#include "engine/text/font_files.h"

namespace engine::text {

class Typefaces;
struct DistanceField;

/// Distance fields of the glyphs drawn so far. It grows by pages and never moves a glyph.
class GlyphAtlas {
public:
    struct Entry {
        const Texture* page = nullptr;  ///< null for a glyph without ink
        UvRect uv;
        Rect bounds;  ///< in ems from the pen, with the field's spread around the ink
    };

    /// The entry lives as long as the atlas.
    const Entry& entry(Typefaces& faces, FaceId face, std::uint32_t glyph);
    std::size_t size() const { return _entries.size(); }
    /// The pages drawn into so far, the open one last.
    std::vector<const Texture*> pages() const;

private:
    Entry store(const DistanceField& field);
    Vec2i allocate(int width, int height);

    std::unordered_map<std::uint32_t, Entry> _entries;
    std::vector<std::unique_ptr<Texture>> _pages;
    Vec2i _cursor;  ///< top left of the free part of the last page's open shelf
    int _shelf_height = 0;
};

}  // namespace engine::text
