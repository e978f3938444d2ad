#pragma once

#include <string>
#include <string_view>

namespace engine::text {

inline constexpr char32_t replacement_character = 0xFFFD;

/// Decodes the character at byte `at` and moves `at` past it. Malformed bytes read as
/// `replacement_character`.
char32_t next_character(std::string_view utf8, std::size_t& at);

void append_character(std::string& utf8, char32_t character);

/// Each character of `utf8` in a form that ignores case, for finding words: one for one.
std::u32string folded(std::string_view utf8);

}  // namespace engine::text
