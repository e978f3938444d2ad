#pragma once

#include <cstdint>

namespace engine::text {

enum class FaceId : std::uint8_t {
    heading,
    latin,
    thai,
    symbols,
    dingbats,
    korean,
    japanese,
    simplified_chinese,
    traditional_chinese,
};
inline constexpr int face_count = static_cast<int>(FaceId::traditional_chinese) + 1;

struct FontFile {
    const char* path;
    unsigned index;  ///< of the face within a collection
};

/// Where the build found the face (cmake/fonts.cmake).
FontFile font_file(FaceId face);

}  // namespace engine::text
