#include "engine/draw/texture.h"

#include <atomic>
#include <utility>

namespace engine {
namespace {

std::uint64_t next_id() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

Texture::Texture(std::string file) : _file(std::move(file)), _id(next_id()) {}

Texture::Texture(Format format, int width, int height)
    : _pixels(static_cast<std::size_t>(width) * height * (format == Format::color ? 4 : 1)),
      _format(format),
      _width(width),
      _height(height),
      _id(next_id()) {}

std::uint8_t* Texture::edit_pixels() {
    ++_revision;
    return _pixels.data();
}

}  // namespace engine
