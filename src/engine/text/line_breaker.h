#pragma once

#include <string>
#include <string_view>
#include <vector>

struct UBreakIterator;

namespace engine::text {

/// Knows where a line may break. Loads its rules on first use.
///
/// Besides the rules of Unicode for the language, a line never splits an amount from what counts it
/// ("2階", "×5", "name ×3"), a value from its label ("Blows: 2"), or either end of a change ("1 → 2").
/// Japanese and Chinese also keep punctuation, small kana and closing quotes off the start of a line,
/// opening quotes off its end, and loanwords in katakana whole; a Vietnamese text of two syllables never
/// breaks.
class LineBreaker {
public:
    LineBreaker() = default;
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;
    ~LineBreaker();

    /// Words that a line never breaks inside, in any case: names and the game's own compounds.
    void set_words(const std::vector<std::string>& words);

    /// Loads the rules of `language` ahead of the first text to break, which takes a few tenths of a
    /// millisecond.
    void load(const std::string& language);

    /// For each byte of `utf8`, and for its end, whether a new line may begin there.
    std::vector<bool> find_breaks(std::string_view utf8, const std::string& language);

private:
    UBreakIterator* _rules = nullptr;
    std::string _language;
    std::vector<std::u32string> _words;  ///< case-folded
};

}  // namespace engine::text
