/*
 * Converts between text and numbers or colours, and cuts, joins and fills strings. format_number
 * splits its pattern into sections, parses the chosen one into a Section and lets that print the
 * digits, while the sign is decided outside. Rounding goes through to_text and parse_number, so
 * those two must keep understanding each other. Parsers return nothing for malformed input instead
 * of a partial result.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/base/numbers.h"

namespace engine {
namespace {

/// The digits of |value| rounded to `decimals` places, with at least one before the point.
std::string rounded_digits(float value, int decimals) {
    // A float holds seven digits. Going through them rounds 0.35f as the 0.35 that it stands for.
    const double exact = parse_number(to_text(std::fabs(value))).value_or(0);
    // The largest float, about 3.4e38, shifted by nine decimals has 48 digits and fits.
    char digits[64];
    // The value is shifted to a whole number and padded with zeroes: 0.35 with one decimal becomes
    // "04". The tiny addend lifts halves that binary arithmetic left just below, such as 1.005 *
    // 100.
    std::snprintf(digits, sizeof digits, "%0*.0f", decimals + 1,
                  std::floor(exact * std::pow(10, decimals) + 0.5 + 1e-9));
    return digits;
}

bool is_zero(std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; }

std::string grouped(std::string digits, const NumberStyle& style) {
    if (style.thousands.empty() || std::ssize(digits) < std::max(style.group_from, 4)) return digits;
    // Working from the right keeps the earlier positions valid: "1234567" becomes "1234,567", then
    // "1,234,567".
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), style.thousands);
    return digits;
}

// One parsed section of a pattern. Its prefix and suffix are views, so the pattern's text must
// outlive it.
struct Section {
    std::string_view prefix, suffix;
    int min_whole = 0, min_decimals = 0, max_decimals = 0;

    explicit Section(std::string_view pattern) {
        const size_t first = std::min(pattern.find_first_of("0#."), pattern.size());
        const size_t last = std::min(pattern.find_first_not_of("0#.", first), pattern.size());
        prefix = pattern.substr(0, first);
        suffix = pattern.substr(last);
        bool after_point = false;
        for (const char c : pattern.substr(first, last - first)) {
            if (c == '.') {
                after_point = true;
            } else if (after_point) {
                max_decimals = std::min(max_decimals + 1, 9);
                // A '0' also makes the '#' places before it mandatory: "0.#0" prints two decimals.
                if (c == '0') min_decimals = max_decimals;
            } else if (c == '0') {
                ++min_whole;
            }
        }
    }

    // Prints the magnitude only; a minus is up to the caller or the prefix.
    std::string print(float value, const NumberStyle& style) const {
        const std::string digits = rounded_digits(value, max_decimals);
        std::string whole = digits.substr(0, digits.size() - max_decimals);
        std::string decimals = digits.substr(whole.size());
        // A lone zero before the point is dropped and comes back only through min_whole: 0.5
        // prints as ".5" by "#.#" and as "0.5" by "0.#".
        if (is_zero(whole)) whole.clear();
        while (std::ssize(whole) < min_whole) whole.insert(0, "0");
        while (std::ssize(decimals) > min_decimals && decimals.back() == '0') decimals.pop_back();
        return std::string(prefix) + grouped(whole, style) +
               (decimals.empty() ? "" : std::string(style.decimal) + decimals) + std::string(suffix);
    }

    bool prints_zero(float value) const { return is_zero(rounded_digits(value, max_decimals)); }
};

template <class T>
std::optional<T> parse_whole(std::string_view text) {
    // from_chars takes no leading plus, so one is removed here. "+-5" keeps its plus and is
    // therefore rejected.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string format_number(float value, std::string_view pattern, const NumberStyle& style) {
    if (!std::isfinite(value)) return to_text(value);
    if (pattern.size() == 2 && pattern[0] == 'F' && pattern[1] >= '0' && pattern[1] <= '9') {
        return format_number(value, "0." + std::string(pattern[1] - '0', '0'), style);
    }
    const std::vector<std::string> sections = split(pattern, ";");
    const bool own_negative = value < 0 && sections.size() > 1;
    const Section section(sections[own_negative ? 1 : 0]);
    // The test is on the rounded value, so -0.04 by "0.0" prints "0.0" without a minus. By
    // "+0.#;-0.#" it falls back to the first section and prints "+0".
    if (section.prints_zero(value)) return Section(sections[sections.size() > 2 ? 2 : 0]).print(0, style);
    return (value < 0 && !own_negative ? "-" : "") + section.print(value, style);
}

std::string group_digits(long long value, const NumberStyle& style) {
    const std::string digits = std::to_string(value);
    // The sign is cut from the text because it would count as a digit in grouping, and because
    // negating the smallest long long would overflow.
    return value < 0 ? "-" + grouped(digits.substr(1), style) : grouped(digits, style);
}

std::string to_text(double value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7).ptr};
}

std::string fill_placeholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (const size_t close = pattern[i] == '{' ? pattern.find('}', i) : pattern.npos;
            close != pattern.npos) {
            // An inserted value is not scanned again, so braces inside it stay. If the text
            // between the braces is no valid index, only the '{' is copied and the search goes on:
            // "{a{0}" still fills the inner placeholder.
            const auto index = parse_whole<size_t>(pattern.substr(i + 1, close - i - 1));
            if (index && *index < values.size()) {
                text += values.begin()[*index];
                i = close;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match forever, so it leaves the text whole. Even empty text yields
    // one piece, which format_number relies on when it takes the first section.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Matches are taken left to right without overlap, and replacements are not searched: "aaa"
    // with "aa" to "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

// The result is a view into the argument and lives no longer than its characters.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<int> parse_int(std::string_view text) { return parse_whole<int>(text); }

std::optional<double> parse_number(std::string_view text) {
    const auto value = parse_whole<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<Color> parse_color(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Up to four digits mean one per channel. Five or seven digits fail the length test below.
    const size_t width = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * width && text.size() != 4 * width) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * width < text.size(); ++i) {
        const char* first = text.data() + i * width;
        unsigned level = 0;
        if (std::from_chars(first, first + width, level, 16).ptr != first + width) return std::nullopt;
        // Dividing by 15 equals doubling the digit: 8 / 15 is the same as 0x88 / 255. A missing
        // alpha stays 1.
        channels[i] = static_cast<float>(level) / (width == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string to_hex(Color color) {
    // Clamping keeps each channel to two digits, so the text fits its nine bytes with the
    // terminator.
    const auto level = [](float channel) { return clamp(round_to_int(channel * 255), 0, 255); };
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", level(color.r), level(color.g), level(color.b),
                  level(color.a));
    return text;
}

}  // namespace engine
