#include "engine/text/fonts.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <utility>

#include "engine/text/glyph_atlas.h"
#include "engine/text/layout.h"
#include "engine/text/line_breaker.h"
#include "engine/text/rich_text.h"
#include "engine/text/shaping.h"
#include "engine/text/typefaces.h"
#include "engine/text/utf8.h"

namespace engine {

struct Fonts::ShapedAhead {
    std::string text;
    Font font;
    bool rich;
    int language_changes;
    text::Paragraphs shaped;
};

Fonts::Fonts()
    : _faces(std::make_unique<text::Typefaces>()),
      _breaker(std::make_unique<text::LineBreaker>()),
      _atlas(std::make_unique<text::GlyphAtlas>()) {}

Fonts::~Fonts() = default;

void Fonts::set_language(std::string_view code) {
    if (code == language()) return;
    _faces->set_language(code);
    _prepared.clear();  // the regional forms differ
    ++_language_changes;
    ++_rules_changes;
}

void Fonts::set_unbroken_words(const std::vector<std::string>& words) {
    _breaker->set_words(words);
    ++_rules_changes;
}

const std::string& Fonts::language() const { return _faces->language(); }

// Glyphs stay in the atlas once drawn, so a text prepared once needs nothing more in this language. Two
// texts of one hash would only leave the second's glyphs to be drawn as it first shows.
std::size_t Fonts::prepared_key(std::string_view utf8, Font font, bool rich) const {
    const std::size_t variant = static_cast<std::size_t>(font) * 2 + (rich ? 1 : 0) + 1;
    return std::hash<std::string_view>{}(utf8) ^ (variant * 0x9e3779b97f4a7c15u);
}

void Fonts::prepare(std::string_view utf8, Font font, bool rich) {
    if (utf8.empty()) return;
    if (_prepared.contains(prepared_key(utf8, font, rich))) return;
    prepare_in_steps(std::string(utf8), font, rich)(std::chrono::steady_clock::time_point::max());
}

Fonts::Steps Fonts::prepare_in_steps(std::string utf8, Font font, bool rich) {
    return steps_for(std::move(utf8), font, rich, false);
}

Fonts::Steps Fonts::prepare_for_first_frame(std::string utf8, Font font, bool rich) {
    return steps_for(std::move(utf8), font, rich, true);
}

Fonts::Steps Fonts::steps_for(std::string utf8, Font font, bool rich, bool keep_shaped) {
    struct Left {
        text::Paragraphs shaped;
        std::size_t next = 0;
        bool is_shaped = false;
        int language_changes = 0;  ///< when shaped: a text shaped for another language is not marked done
    };
    return
        [this, utf8 = std::move(utf8), font, rich, keep_shaped, left = std::make_shared<Left>()](auto until) {
            if (utf8.empty()) return true;
            const std::size_t key = prepared_key(utf8, font, rich);
            // Shaped for another language: its faces may be other ones now, so it is shaped again.
            if (left->is_shaped && left->language_changes != _language_changes) *left = {};
            if (!left->is_shaped) {
                // A text whose glyphs are there is shaped all the same when its shaping is to be kept.
                if (_prepared.contains(key) && !keep_shaped) return true;
                left->shaped.source = parse_rich_text(utf8, rich);
                left->shaped.pieces = text::shape(left->shaped.source, *_faces, font == Font::heading);
                left->is_shaped = true;
                left->language_changes = _language_changes;
                if (std::chrono::steady_clock::now() >= until) return false;
            }
            const std::vector<text::Piece>& pieces = left->shaped.pieces;
            while (left->next < pieces.size()) {
                const text::Piece& piece = pieces[left->next++];
                if (piece.kind != text::Piece::Kind::glyph) continue;
                _atlas->entry(*_faces, piece.face, piece.glyph);
                if (left->next < pieces.size() && std::chrono::steady_clock::now() >= until) return false;
            }
            _prepared.insert(key);
            if (keep_shaped)
                _shaped_ahead.push_back({utf8, font, rich, _language_changes, std::move(left->shaped)});
            return true;
        };
}

std::optional<text::Paragraphs> Fonts::take_shaped(std::string_view utf8, Font font, bool rich) {
    const auto found = std::ranges::find_if(_shaped_ahead, [&](const ShapedAhead& ahead) {
        return ahead.text == utf8 && ahead.font == font && ahead.rich == rich &&
               ahead.language_changes == _language_changes;
    });
    if (found == _shaped_ahead.end()) return std::nullopt;
    text::Paragraphs shaped = std::move(found->shaped);
    _shaped_ahead.erase(found);
    return shaped;
}

// What was shaped for a scene's first frame is let go as that frame ends, whether it showed it or not.
void Fonts::on_commit() {
    if (!std::exchange(_entering_scene, false)) return;
    _shaped_ahead.clear();
    _shaped_ahead.shrink_to_fit();
}

void Fonts::prepare_line_breaks() { _breaker->load(language()); }

std::size_t Fonts::glyph_count() const { return _atlas->size(); }

std::vector<const Texture*> Fonts::glyph_pages() const { return _atlas->pages(); }

std::string Fonts::missing_characters(std::string_view utf8) {
    std::string missing;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t character = text::next_character(utf8, at);
        const bool invisible = character < ' ' || u_hasBinaryProperty(static_cast<UChar32>(character),
                                                                      UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
        if (!invisible && !_faces->find(character, false)) text::append_character(missing, character);
    }
    return missing;
}

}  // namespace engine
