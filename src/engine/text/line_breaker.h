#pragma once

#include <string>
#include <string_view>
#include <vector>

struct UBreakIterator;

namespace engine::text {

/// Knows where a line may break. Loads its rules on first use.
class LineBreaker {
public:
    LineBreaker() = default;
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;
    ~LineBreaker();

    /// For each byte of `utf8`, and for its end, whether a new line may begin there.
    std::vector<bool> find_breaks(std::string_view utf8, const std::string& language);

private:
    UBreakIterator* _rules = nullptr;
    std::string _language;
};

}  // namespace engine::text
