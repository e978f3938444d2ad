/*
 * Converts between UTF-8 and single code points by means of ICU's macros, and folds case for
 * searches.
 */
#include "engine/text/utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine::text {

char32_t next_character(std::string_view utf8, std::size_t& at) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    UChar32 character = 0;
    // Needs `at` to be below the size; it then moves on by at least one byte, even over malformed
    // input, so loops like the one in `folded` end.
    U8_NEXT_OR_FFFD(bytes, at, utf8.size(), character);
    return static_cast<char32_t>(character);
}

void append_character(std::string& utf8, char32_t character) {
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    // Checks nothing, so `character` must be a valid code point.
    U8_APPEND_UNSAFE(bytes, length, character);
    utf8.append(bytes, length);
}

std::u32string folded(std::string_view utf8) {
    std::u32string letters;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto character = static_cast<UChar32>(next_character(utf8, at));
        // Simple folding maps one character to one: "ß" stays as it is and does not become "ss",
        // so positions in the result count characters of the input.
        letters += static_cast<char32_t>(u_foldCase(character, U_FOLD_CASE_DEFAULT));
    }
    return letters;
}

}  // namespace engine::text
