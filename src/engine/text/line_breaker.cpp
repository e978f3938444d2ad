/*
 * Finds the places in a text where a line may begin, as one flag for each byte and one for the
 * end. ICU's line rules for the language set the flags, and what follows only clears them: for a
 * Vietnamese text of two syllables, for letters that must stay with the one before, and for the
 * inside of the set words. The rules are loaded on first use and again when the language changes.
 * The one iterator is moved by each search, so two searches must not run at once.
 */
#include "engine/text/line_breaker.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include "engine/base/log.h"
#include "engine/text/utf8.h"

namespace engine::text {
namespace {

// Joins and words are matched by character while breaks are kept by byte; `byte` leads from the
// one to the other.
struct Letter {
    char32_t character;
    std::size_t byte;
};

std::vector<Letter> letters_of(std::string_view utf8) {
    std::vector<Letter> letters;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t byte = at;
        letters.push_back({next_character(utf8, at), byte});
    }
    return letters;
}

bool is_hangul(char32_t character) { return character >= U'가' && character <= U'힣'; }
bool is_digit(char32_t character) { return u_isdigit(static_cast<UChar32>(character)); }
bool is_letter(char32_t character) { return u_isalpha(static_cast<UChar32>(character)); }
bool is_space(char32_t character) { return character == ' '; }

bool is_punctuation(char32_t character, UCharCategory category) {
    return u_charType(static_cast<UChar32>(character)) == category;
}

/// In Japanese and Chinese, what may not begin a line: closing marks, the stops, the middle dot, the
/// long-vowel mark, repeat marks and small kana.
bool keeps_off_line_start(char32_t character) {
    static constexpr std::u32string_view marks =
        U"、。，．！？：；・ー〜～‥…ゝゞヽヾ々〻゠!?,.:;%％"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶｧｨｩｪｫｬｭｮｯｰ";
    const bool small_kana_extension = character >= U'ㇰ' && character <= U'ㇿ';
    return is_punctuation(character, U_END_PUNCTUATION) || is_punctuation(character, U_FINAL_PUNCTUATION) ||
           small_kana_extension || marks.find(character) != std::u32string_view::npos;
}

bool keeps_off_line_end(char32_t character) {
    return is_punctuation(character, U_START_PUNCTUATION) || is_punctuation(character, U_INITIAL_PUNCTUATION);
}

// The prefix takes in codes such as "zh-Hant". Korean is left out, as Joins has a rule of its own
// for it.
bool is_east_asian(const std::string& language) { return language == "ja" || language.starts_with("zh"); }

/// Without the middle dot, which parts the words of a loan.
bool is_katakana(char32_t character) {
    // The long-vowel mark lies in this range, so コーヒー holds together as a whole.
    return (character >= U'ァ' && character <= U'ヿ' && character != U'・') ||
           (character >= U'ｦ' && character <= U'ﾟ');
}

/// A Vietnamese text of two syllables is one word or one name, such as a button's or a title's, and
/// shrinks rather than breaks.
bool is_one_vietnamese_word(const std::vector<Letter>& letters) {
    // Counts where a space gives way to a letter, so "Bắt đầu" has one gap however many spaces
    // part it, and trailing spaces add none.
    int gaps = 0;
    for (std::size_t at = 1; at < letters.size(); ++at) {
        if (letters[at].character == '\n') return false;
        gaps += is_space(letters[at - 1].character) && !is_space(letters[at].character);
    }
    return gaps == 1;
}

class Joins {
public:
    Joins(const std::vector<Letter>& letters, bool east_asian) : _letters(letters), _east_asian(east_asian) {}

    /// Whether letter `at` must stay on the line of the letter before it.
    bool before(std::size_t at) const {
        if (at == 0) return false;
        const char32_t here = _letters[at].character;
        // Looks back over spaces to the last visible letter: for "name ×3" at the ×, `seen` is the
        // "e" and `spaced` is true.
        std::size_t last = at - 1;
        while (last > 0 && is_space(_letters[last].character)) --last;
        const char32_t seen = _letters[last].character;
        const bool spaced = last + 1 != at;
        if (is_space(seen)) return false;

        // These three hold across spaces too, as in "name ×3", "Blows: -2" and "1 → 2", so they
        // must come before the test of `spaced`, which lets all other spaced letters part.
        const bool count = here == U'×' && digit_at(at + 1);
        const bool value = (seen == ':' || seen == U'：') && number_at(at);
        const bool change = here == U'→' || seen == U'→';
        if (count || value || change) return true;
        if (spaced) return false;

        const bool amount = (seen == U'×' && is_digit(here)) || (is_digit(seen) && here == U'×');
        const bool icon_and_amount = seen == 0xFFFC && is_digit(here);
        // Korean has spaces, and breaks there.
        const bool korean = is_hangul(seen) || is_hangul(here);
        const bool counter = _east_asian && is_digit(seen) && is_letter(here);
        const bool loanword = _east_asian && is_katakana(seen) && is_katakana(here);
        const bool punctuation = _east_asian && (keeps_off_line_start(here) || keeps_off_line_end(seen));
        return amount || icon_and_amount || korean || counter || loanword || punctuation;
    }

private:
    bool digit_at(std::size_t at) const { return at < _letters.size() && is_digit(_letters[at].character); }
    bool number_at(std::size_t at) const {
        // A sign counts only with a digit right after it.
        const char32_t sign = at < _letters.size() ? _letters[at].character : 0;
        return digit_at(at) || ((sign == '+' || sign == '-' || sign == U'−') && digit_at(at + 1));
    }

    const std::vector<Letter>& _letters;
    bool _east_asian;
};

}  // namespace

LineBreaker::~LineBreaker() { ubrk_close(_rules); }

void LineBreaker::set_words(const std::vector<std::string>& words) {
    _words.clear();
    for (const std::string& word : words) {
        std::u32string letters = folded(word);
        // A word of one letter has no inside to protect.
        if (letters.size() > 1) _words.push_back(std::move(letters));
    }
}

void LineBreaker::load(const std::string& language) {
    // A failed load leaves no rules, so the next call tries again.
    if (_rules && language == _language) return;
    ubrk_close(_rules);
    // Strict rules keep small kana and the long-vowel mark off the start of a line.
    UErrorCode status = U_ZERO_ERROR;
    _rules = ubrk_open(UBRK_LINE, (language + "@lb=strict").c_str(), nullptr, 0, &status);
    _language = language;
    if (U_FAILURE(status))
        log_error("cannot load the rules of breaking lines for " + language + ": " + u_errorName(status));
}

std::vector<bool> LineBreaker::find_breaks(std::string_view utf8, const std::string& language) {
    load(language);
    UErrorCode status = _rules ? U_ZERO_ERROR : U_MISSING_RESOURCE_ERROR;
    // The text is opened as UTF-8, so ICU gives boundaries as byte offsets, the last of them the
    // size itself, which needs the extra entry. Without rules the status starts as a failure, the
    // ICU calls do nothing and the flags all stay false.
    std::vector<bool> breaks(utf8.size() + 1);
    UText text = UTEXT_INITIALIZER;
    utext_openUTF8(&text, utf8.data(), static_cast<std::int64_t>(utf8.size()), &status);
    if (U_SUCCESS(status)) ubrk_setUText(_rules, &text, &status);
    if (U_SUCCESS(status)) {
        for (int at = ubrk_next(_rules); at != UBRK_DONE; at = ubrk_next(_rules)) breaks[at] = true;
    } else if (_rules) {  // rules that failed to load have said why
        log_error(std::string("cannot break lines: ") + u_errorName(status));
    }
    utext_close(&text);

    const std::vector<Letter> letters = letters_of(utf8);
    // One gap means at least two characters, so the range between the first and the last flag is
    // valid. The flag of the end is kept.
    if (language == "vi" && is_one_vietnamese_word(letters))
        std::fill(breaks.begin() + 1, breaks.end() - 1, false);
    const Joins joins(letters, is_east_asian(language));
    for (std::size_t at = 0; at < letters.size(); ++at) {
        if (joins.before(at)) breaks[letters[at].byte] = false;
    }
    // Positions in the folded text are used to index `letters`, so folding must give one character
    // for each.
    const std::u32string text_letters = folded(utf8);
    for (const std::u32string& word : _words) {
        for (std::size_t at = text_letters.find(word); at != std::u32string::npos;
             at = text_letters.find(word, at + 1)) {
            // For a word of four letters found at 3, the flags of letters 4, 5 and 6 are cleared.
            // The one at 3 is left alone, so a line may still begin with the word.
            for (std::size_t inside = at + 1; inside < at + word.size(); ++inside) {
                breaks[letters[inside].byte] = false;
            }
        }
    }
    return breaks;
}

}  // namespace engine::text
