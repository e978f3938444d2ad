#pragma once

#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/draw/texture.h"

namespace engine {

/// A picture in a cooked atlas, held as `Asset<Sprite>`. Its measures are known without a renderer.
struct Sprite {
    /// Nine-slice borders in pixels.
    struct Borders {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    static std::shared_ptr<const Sprite> load(const std::string& path);

    std::shared_ptr<const Texture> texture;
    UvRect uv;
    Vec2 size;  ///< pixels
    Borders borders;
};

}  // namespace engine
