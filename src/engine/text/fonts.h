#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/scene/application.h"
#include "engine/text/text_style.h"

namespace engine {
class Texture;
namespace text {
class GlyphAtlas;
class LineBreaker;
class Typefaces;
struct Paragraphs;
}  // namespace text

/// The application's fonts, and the language that all text is set in.
class Fonts : public System {
public:
    Fonts();
    ~Fonts() override;

    /// A code such as "en", "ko" or "zh-Hant". It picks the regional forms of ideographs, the rules for
    /// breaking lines and the distance between them. Text on the screen follows at once.
    void set_language(std::string_view code);
    const std::string& language() const;
    /// Words of the language that a line never breaks inside, such as names and compounds.
    void set_unbroken_words(const std::vector<std::string>& words);

    /// The characters of `utf8` that no font has, which would show as empty boxes.
    std::string missing_characters(std::string_view utf8);

    /// Draws into the atlas ahead of need the glyphs that showing `utf8` in `font` will take, so that its
    /// first frame on the screen does not. Remembers only which texts it has prepared in the language, so
    /// that preparing one again costs a lookup.
    void prepare(std::string_view utf8, Font font, bool rich = true);
    /// Called with the end of its slice until it answers that it is done.
    using Steps = std::function<bool(std::chrono::steady_clock::time_point until)>;
    /// As `prepare`, for a queue of work that runs in slices: the text is shaped in the first call, which
    /// draws nothing if the shaping ends the slice, and each call after it draws glyphs until `until` has
    /// passed, one at least, so that a text of many new glyphs runs past its slice by one glyph's time at
    /// most. A change of language between two calls shapes it again. The atlas ends the same as with
    /// `prepare`. The steps must not outlive the fonts.
    Steps prepare_in_steps(std::string utf8, Font font, bool rich = true);
    /// As `prepare_in_steps`, for a text that the next scene's first frame shows, a frame that has much to
    /// do: the first text block to show the text then takes its shaping from here and only breaks it into
    /// lines. What that frame leaves unshown is let go as it ends.
    Steps prepare_for_first_frame(std::string utf8, Font font, bool rich = true);

    /// Loads the language's rules for breaking lines, which the first text to wrap would load otherwise.
    void prepare_line_breaks();

    /// How many texts have been shaped. It stands still while no text changes.
    int shaped_count() const { return _shaped_count; }
    /// How many glyphs have been drawn into the atlas, each once.
    std::size_t glyph_count() const;
    /// The pictures that the glyphs are drawn into, which a renderer may ready ahead of the frame that
    /// first draws text. They live as long as the fonts.
    std::vector<const Texture*> glyph_pages() const;

    void on_scene_change() override { _entering_scene = true; }
    void on_commit() override;

private:
    friend class TextBlock;
    struct ShapedAhead;

    std::size_t prepared_key(std::string_view utf8, Font font, bool rich) const;
    Steps steps_for(std::string utf8, Font font, bool rich, bool keep_shaped);
    /// The shaping of the text made ahead for the block that first shows it, in this language; else none.
    std::optional<text::Paragraphs> take_shaped(std::string_view utf8, Font font, bool rich);

    std::unique_ptr<text::Typefaces> _faces;
    std::unique_ptr<text::LineBreaker> _breaker;
    std::unique_ptr<text::GlyphAtlas> _atlas;
    std::unordered_set<std::size_t> _prepared;  ///< of the texts prepared in the language, by their hash
    int _shaped_count = 0;
    int _rules_changes = 0;  ///< of the language or its words: lines must break anew
    int _language_changes = 0;
    std::vector<ShapedAhead> _shaped_ahead;  ///< for the next scene's first frame
    bool _entering_scene = false;            ///< in the frame that enters a scene, until its end
};

}  // namespace engine
