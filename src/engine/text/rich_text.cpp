/*
 * Reads a source once from front to back, taking out the tags and gathering plain text in spans of
 * one look. Open colors and sizes are kept on two stacks, whose tops give a new span its look. A
 * tag closes the open span and the next character opens another, so tags around nothing leave no
 * empty span. A sprite differs in that it adds a character at once, with a span of its own.
 */
#include "engine/text/rich_text.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr char32_t object_character = 0xFFFC;
// In bytes after the opening bracket, the closing one among them, so a tag holds 63 at most. This
// also bounds the search at each stray bracket.
constexpr std::size_t longest_tag = 64;
constexpr double largest_size = 1000;

/// Lighter than their pure namesakes, to read on dark panels.
constexpr std::pair<std::string_view, std::string_view> named_colors[] = {
    {"black", "#000000"},  {"blue", "#5c9dff"},   {"cyan", "#33e6ff"}, {"green", "#54e654"},
    {"grey", "#a0a6b4"},   {"orange", "#ffa030"}, {"red", "#ff5a50"},  {"purple", "#c77dff"},
    {"yellow", "#ffe14d"}, {"white", "#ffffff"},
};

std::optional<Color> color_of(std::string_view value) {
    for (const auto& [name, code] : named_colors) {
        if (name == value) return parse_color(code);
    }
    return parse_color(value);
}

/// What follows `prefix` in `tag`, without quotes; empty for another tag.
std::string_view value_of(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return {};
    tag.remove_prefix(prefix.size());
    // A lone quote mark is both front and back; the size test keeps it from being taken for a
    // pair.
    const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
    return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

/// The name becomes part of a path, so it holds no dots or slashes.
bool is_sprite_name(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

class Parser {
public:
    RichText parse(std::string_view source, bool obey_tags) {
        for (std::size_t at = 0; at < source.size();) {
            if (obey_tags && source[at] == '<') {
                const std::string_view rest = source.substr(at + 1, longest_tag);
                const std::size_t length = rest.find('>');
                if (length != std::string_view::npos && obey(rest.substr(0, length))) {
                    // Passes the tag and both its brackets. When a tag is not obeyed, its opening
                    // bracket is read as text instead.
                    at += length + 2;
                    continue;
                }
            }
            const char32_t character = text::next_character(source, at);
            // Control characters other than tabs and line feeds are dropped, so a carriage return
            // before a line feed vanishes.
            if (character == '\t') {
                append(' ');
            } else if (character >= ' ' || character == '\n') {
                append(character);
            }
        }
        return std::move(_result);
    }

private:
    bool obey(std::string_view tag) {
        if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag == "/size") {
            // With size 20 opened inside size 42, closing once brings 42 back. Colors have their
            // own stack, so the two kinds may cross.
            if (!_sizes.empty()) _sizes.pop_back();
        } else if (const auto color = color_of(value_of(tag, "color="))) {
            _colors.push_back(*color);
        } else if (const auto size = parse_number(value_of(tag, "size=")); size && *size > 0) {
            _sizes.push_back(static_cast<float>(std::min(*size, largest_size)));
        } else if (const auto name = value_of(tag, "sprite name="); is_sprite_name(name)) {
            // Closes the span before, so that the sprite's character opens its own; the same step
            // after the branches keeps later text out of it.
            _span_open = false;
            append(object_character);
            _result.spans.back().sprite = "sprite/inline/" + std::string(name);
        } else {
            return false;
        }
        _span_open = false;
        return true;
    }

    void append(char32_t character) {
        if (!_span_open) {
            RichText::Span span{.begin = _result.text.size()};
            if (!_colors.empty()) span.color = _colors.back();
            if (!_sizes.empty()) span.size = _sizes.back();
            _result.spans.push_back(span);
            _span_open = true;
        }
        text::append_character(_result.text, character);
        _result.spans.back().end = _result.text.size();
    }

    RichText _result;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    bool _span_open = false;
};

}  // namespace

RichText parse_rich_text(std::string_view source, bool obey_tags) {
    return Parser().parse(source, obey_tags);
}

}  // namespace engine
