#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"

struct ZSTD_DCtx_s;

namespace platform {

/// Reads a cooked atlas page (see docs/cooking.md) from front to back. Throws std::runtime_error when the
/// file is missing, damaged or cut short.
class PageFile {
public:
    enum class Format {
        rgba8,   ///< four bytes a pixel, premultiplied
        rgb565,  ///< two bytes a pixel, little-endian, red in the top bits; the page is opaque
    };

    explicit PageFile(const std::string& path);

    engine::Vec2i size() const { return _size; }
    /// Each is half as wide and high as the one before.
    int levels() const { return _levels; }
    Format format() const { return _format; }
    int bytes_per_pixel() const { return _format == Format::rgba8 ? 4 : 2; }
    /// Valid until the next call, or while the page lives after `unpack_whole`.
    const std::uint8_t* next_pixels(int count);
    /// The pixels of every level.
    std::size_t bytes() const;
    /// Unpacks the whole page into memory at once, before any `next_pixels`, which then only hands it
    /// out: on another thread than the one that sends the page.
    void unpack_whole();

private:
    void unpack(std::span<std::byte> bytes);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file;
    std::unique_ptr<ZSTD_DCtx_s, std::size_t (*)(ZSTD_DCtx_s*)> _decoder;
    std::vector<char> _packed;  ///< the latest piece of the file
    std::size_t _packed_used = 0;
    std::vector<std::uint8_t> _pixels;
    std::size_t _pixels_used = 0;  ///< of what `unpack_whole` has put into `_pixels`
    bool _unpacked = false;
    engine::Vec2i _size;
    int _levels = 0;
    Format _format = Format::rgba8;
};

}  // namespace platform
