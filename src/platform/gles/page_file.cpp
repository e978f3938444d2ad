/*
 * Streams a zstd-compressed page: four 32-bit header integers, then the pixels level after level.
 * The constructor takes the header, and `next_pixels` or `unpack_whole` carries on from there
 * through `unpack`, whose decoder and input position persist between calls. Pixels therefore come
 * out strictly in order, with no way back.
 */
#include "platform/gles/page_file.h"

#include <zstd.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace platform {

PageFile::PageFile(const std::string& path)
    : _file(std::fopen(path.c_str(), "rb"), std::fclose), _decoder(ZSTD_createDCtx(), ZSTD_freeDCtx) {
    if (!_file) throw std::runtime_error("it cannot be opened");
    static_assert(std::endian::native == std::endian::little);
    std::int32_t header[4] = {};
    unpack(std::as_writable_bytes(std::span(header)));
    _size = {header[0], header[1]};
    _levels = header[2];
    _format = static_cast<Format>(header[3]);

    constexpr int longest_side = 1 << 13;
    const int shorter = std::min(_size.x, _size.y);
    // A shorter side of 256 allows up to 9 levels, the last 1 pixel across, so no level shrinks to
    // nothing in `bytes`.
    if (shorter < 1 || std::max(_size.x, _size.y) > longest_side || _levels < 1 ||
        _levels > static_cast<int>(std::bit_width(static_cast<unsigned>(shorter))) ||
        (_format != Format::rgba8 && _format != Format::rgb565)) {
        throw std::runtime_error("it is no atlas page");
    }
}

const std::uint8_t* PageFile::next_pixels(int count) {
    const std::size_t bytes = static_cast<std::size_t>(count) * bytes_per_pixel();
    if (_unpacked) {
        // Compared with what is left, which cannot wrap, as `_pixels_used` never passes the size.
        if (bytes > _pixels.size() - _pixels_used) throw std::runtime_error("it is cut short");
        _pixels_used += bytes;
        return _pixels.data() + _pixels_used - bytes;
    }
    _pixels.resize(bytes);
    unpack(std::as_writable_bytes(std::span(_pixels)));
    return _pixels.data();
}

std::size_t PageFile::bytes() const {
    std::size_t bytes = 0;
    // A 4 by 2 page of rgba8 with two levels takes 32 + 8 = 40 bytes.
    for (int level = 0; level < _levels; ++level)
        bytes += static_cast<std::size_t>(bytes_per_pixel()) * (_size.x >> level) * (_size.y >> level);
    return bytes;
}

void PageFile::unpack_whole() {
    _pixels.resize(bytes());
    unpack(std::as_writable_bytes(std::span(_pixels)));
    _pixels_used = 0;
    _unpacked = true;
    _file.reset();
    _decoder.reset();
}

void PageFile::unpack(std::span<std::byte> bytes) {
    for (ZSTD_outBuffer out{bytes.data(), bytes.size(), 0}; out.pos < out.size;) {
        if (_packed_used == _packed.size()) {
            _packed.resize(ZSTD_DStreamInSize());
            _packed.resize(std::fread(_packed.data(), 1, _packed.size(), _file.get()));
            _packed_used = 0;
        }
        // Starts at what the last call left over, since a piece often holds more than one request
        // needs.
        ZSTD_inBuffer in{_packed.data(), _packed.size(), _packed_used};
        const std::size_t filled = out.pos;
        const std::size_t result = ZSTD_decompressStream(_decoder.get(), &out, &in);
        if (ZSTD_isError(result)) throw std::runtime_error(ZSTD_getErrorName(result));
        // At the file's end the decoder may still hold output, so only a round that adds nothing
        // means missing data.
        if (in.size == 0 && out.pos == filled) throw std::runtime_error("it is cut short");
        _packed_used = in.pos;
    }
}

}  // namespace platform
