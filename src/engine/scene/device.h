#pragma once

#include <string>

#include "engine/base/math.h"

namespace engine {

enum class Language {
    other,
    english,
    korean,
    spanish,
    french,
    german,
    japanese,
    chinese,
    chinese_simplified,
    chinese_traditional,
    italian,
    indonesian,
    portuguese,
    thai,
    vietnamese
};

/// What the platform knows of the machine. It keeps the screen's values up to date.
struct Device {
    std::string identifier;
    std::string model;
    std::string operating_system;
    Language language = Language::english;
    int processor_mhz = 0;
    int memory_mb = 0;
    int graphics_memory_mb = 0;
    int refresh_rate = 60;

    Vec2i screen_size{540, 960};  ///< pixels that the game draws on
    float safe_top = 0;           ///< pixels under a notch
    float safe_bottom = 0;

    bool keep_awake = false;  ///< set by the game, honoured by the platform

    Rect safe_area() const {
        const Vec2 size = to_vec2(screen_size);
        return {0, safe_bottom, size.x, size.y - safe_bottom - safe_top};
    }
};

}  // namespace engine
