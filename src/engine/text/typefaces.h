#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/face.h"

namespace engine::text {

/// The faces, each opened on first need, and how a language uses them.
class Typefaces {
public:
    const std::string& language() const { return _language; }
    void set_language(std::string_view code);

    /// How much farther apart than in English the language's lines stand.
    float leading() const { return _leading; }

    Face& face(FaceId id);
    /// The first face that has the character.
    std::optional<FaceId> find(char32_t character, bool heading);

private:
    std::array<std::unique_ptr<Face>, face_count> _faces;
    std::string _language = "en";
    FaceId _cjk = FaceId::simplified_chinese;
    float _leading = 1;
    bool _wide_punctuation = false;
};

}  // namespace engine::text
