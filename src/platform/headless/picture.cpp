/*
 * Reads single pixels from a tightly packed buffer of four bytes a pixel, and writes the whole
 * buffer out as a PNG.
 */
#include "platform/headless/picture.h"

#include <png.h>

#include <stdexcept>

namespace platform {

engine::Color Picture::at(int x, int y) const {
    // In a picture 10 wide, pixel (2, 1) starts at byte (1 * 10 + 2) * 4 = 48. Both coordinates
    // must lie inside the picture.
    const std::size_t first = (static_cast<std::size_t>(y) * size.x + x) * 4;
    const auto channel = [&](int n) { return rgba.at(first + n) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Picture::save_png(const std::string& path) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.x),
                    .height = static_cast<png_uint_32>(size.y),
                    .format = PNG_FORMAT_RGBA};
    // A row stride of 0 tells libpng that the rows follow each other without gaps.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + path + ": " + image.message);
    }
}

}  // namespace platform
