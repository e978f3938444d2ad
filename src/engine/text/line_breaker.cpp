#include "engine/text/line_breaker.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include "engine/base/log.h"
#include "engine/text/utf8.h"

namespace engine::text {
namespace {

bool is_hangul(char32_t character) { return character >= U'가' && character <= U'힣'; }

/// Breaks that Unicode allows but that read badly.
bool belong_together(char32_t before, char32_t after) {
    if (before == ' ') return false;
    const bool icon_and_amount = before == 0xFFFC && u_isdigit(static_cast<UChar32>(after));
    // Korean has spaces, and breaks there.
    return icon_and_amount || is_hangul(before) || is_hangul(after);
}

void keep_words_whole(std::string_view utf8, std::vector<bool>& breaks) {
    char32_t before = ' ';
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        const char32_t after = next_character(utf8, at);
        if (belong_together(before, after)) breaks[start] = false;
        before = after;
    }
}

}  // namespace

LineBreaker::~LineBreaker() { ubrk_close(_rules); }

std::vector<bool> LineBreaker::find_breaks(std::string_view utf8, const std::string& language) {
    UErrorCode status = U_ZERO_ERROR;
    if (!_rules || language != _language) {
        ubrk_close(_rules);
        // Strict rules keep small kana and the long-vowel mark off the start of a line.
        _rules = ubrk_open(UBRK_LINE, (language + "@lb=strict").c_str(), nullptr, 0, &status);
        _language = language;
    }
    std::vector<bool> breaks(utf8.size() + 1);
    UText text = UTEXT_INITIALIZER;
    utext_openUTF8(&text, utf8.data(), static_cast<std::int64_t>(utf8.size()), &status);
    if (U_SUCCESS(status)) ubrk_setUText(_rules, &text, &status);
    if (U_SUCCESS(status)) {
        for (int at = ubrk_next(_rules); at != UBRK_DONE; at = ubrk_next(_rules)) breaks[at] = true;
    } else {
        log_error(std::string("cannot break lines: ") + u_errorName(status));
    }
    utext_close(&text);
    keep_words_whole(utf8, breaks);
    return breaks;
}

}  // namespace engine::text
