#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace engine {

/// How a language writes its numbers.
struct NumberStyle {
    std::string_view decimal = ".";
    /// Between groups of three digits; nothing groups them.
    std::string_view thousands = "";
    /// The fewest whole digits that are grouped: 5 leaves 3250 alone but writes 32.500.
    int group_from = 4;
};

/// Prints `value` by a number pattern; halves round away from zero.
///
/// "F2" has exactly two decimals. In any other pattern '0' is a digit that is always there and '#' one
/// that is left out when not needed ("0.#", "#.#"), and other characters stand as they are. Sections split
/// by ';' serve positive, negative and zero values: "+0.#;-0.#" always shows a sign. The pattern always
/// writes its decimal point as '.'; `style` says what the reader sees.
std::string format_number(float value, std::string_view pattern, const NumberStyle& style = {});
/// A whole number in `style`'s groups: 3250 as "3,250" or "3.250".
std::string group_digits(long long value, const NumberStyle& style);

inline std::string to_text(std::string_view text) { return std::string(text); }
/// Up to seven significant digits, without trailing zeroes.
std::string to_text(double value);
template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
std::string to_text(T value) {
    if constexpr (std::is_enum_v<T>) {
        return enum_name(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(value);
    }
}

std::string fill_placeholders(std::string_view pattern, std::initializer_list<std::string> values);

/// Replaces "{0}", "{1}"... by the arguments' texts. A placeholder without an argument stays as it is.
template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    return fill_placeholders(pattern, {to_text(args)...});
}

/// Keeps empty pieces: there is always one more than there are separators.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
std::string_view trimmed(std::string_view text);

/// Nothing unless the whole text is a number in range. A leading '+' is accepted.
std::optional<int> parse_int(std::string_view text);
std::optional<double> parse_number(std::string_view text);

/// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Color> parse_color(std::string_view text);
/// "RRGGBBAA", in upper case.
std::string to_hex(Color color);

}  // namespace engine
