/*
 * Chooses the face that draws a character, depending on the language set. `set_language` copies
 * one row of habits into the members, `find` tries the faces in an order based on them, and `face`
 * opens a face when it is first asked about.
 */
#include "engine/text/typefaces.h"

#include <algorithm>

namespace engine::text {
namespace {

// The defaults serve every language without a row in the table.
struct Habits {
    std::string_view language;
    FaceId cjk = FaceId::simplified_chinese;  ///< the same ideograph is drawn differently by region
    float leading = 1;
    bool wide_punctuation = false;
};

// Thai and Vietnamese stack marks above and below their letters.
constexpr Habits habits[] = {
    {"ko", FaceId::korean, 1.06f},
    {"ja", FaceId::japanese, 1.06f, true},
    {"zh-Hans", FaceId::simplified_chinese, 1.06f, true},
    {"zh-Hant", FaceId::traditional_chinese, 1.06f, true},
    {.language = "th", .leading = 1.16f},
    {.language = "vi", .leading = 1.08f},
};

// Runs from U+2014 to U+2026, which takes in the curly quotes. Western and East Asian faces share
// these characters but give them different widths.
bool is_quote_or_dash(char32_t character) { return character >= U'—' && character <= U'…'; }
// A wide net that also holds Hangul and the fullwidth forms. Ideographs above U+FFFF fall outside
// it, but `find` still reaches `_cjk` as its last resort.
bool is_cjk(char32_t character) { return character >= 0x2E80 && character < 0xFFFC; }

}  // namespace

void Typefaces::set_language(std::string_view code) {
    // Codes must match exactly: "ja-JP" would get the defaults, not the Japanese row.
    const auto* found = std::ranges::find(habits, code, &Habits::language);
    const Habits chosen = found == std::end(habits) ? Habits{} : *found;
    _language = code;
    _cjk = chosen.cjk;
    _leading = chosen.leading;
    _wide_punctuation = chosen.wide_punctuation;
}

Face& Typefaces::face(FaceId id) {
    std::unique_ptr<Face>& face = _faces[static_cast<int>(id)];
    if (!face) face = std::make_unique<Face>(font_file(id));
    return *face;
}

std::optional<FaceId> Typefaces::find(char32_t character, bool heading) {
    if (heading && face(FaceId::heading).has(character)) return FaceId::heading;
    // An ellipsis comes from the Japanese face in Japanese, but in Korean the Latin face is asked
    // first.
    const bool cjk_first = is_cjk(character) || (_wide_punctuation && is_quote_or_dash(character));
    if (cjk_first && face(_cjk).has(character)) return _cjk;
    for (const FaceId id : {FaceId::latin, FaceId::thai, FaceId::symbols, FaceId::dingbats, _cjk}) {
        if (face(id).has(character)) return id;
    }
    return std::nullopt;
}

}  // namespace engine::text
