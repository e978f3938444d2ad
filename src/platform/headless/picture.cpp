#include "platform/headless/picture.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace platform {

engine::Color Picture::at(int x, int y) const {
    const std::size_t first = (static_cast<std::size_t>(y) * size.x + x) * 4;
    const auto channel = [&](int n) { return rgba.at(first + n) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Picture::save_png(const std::string& path) const {
    // SDL only reads the pixels of a surface that it saves.
    auto* pixels = const_cast<std::uint8_t*>(rgba.data());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
}

}  // namespace platform
