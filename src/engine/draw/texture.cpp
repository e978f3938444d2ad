/*
 * Keeps a texture's identity and a short history of its edits. Each edit raises the revision; a
 * renderer passes the revision of its copy to changed_since() and learns which area to send again,
 * or that it needs the whole picture.
 */
#include "engine/draw/texture.h"

#include <algorithm>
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
    // Moving the start of the history to this revision makes any older copy get no area, and so
    // take the whole picture.
    _changes.clear();
    _changes_since = ++_revision;
    return _pixels.data();
}

namespace {

/// An empty area adds nothing.
Texture::Area bounds(const Texture::Area& a, const Texture::Area& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

std::uint8_t* Texture::edit_pixels(Area area) {
    // The oldest are merged: a renderer whose copy stands between them then sends a little more.
    constexpr std::size_t changes_kept = 8;
    // The far edges are clamped from the unclamped origin: x = -2 with width 5 becomes x = 0 with
    // width 3. An area wholly outside ends up empty, never negative.
    const int x = std::clamp(area.x, 0, _width), y = std::clamp(area.y, 0, _height);
    area = {x, y, std::clamp(area.x + area.width, x, _width) - x,
            std::clamp(area.y + area.height, y, _height) - y};
    if (_changes.size() == changes_kept) {
        // The merged entry keeps the later revision, so a copy older than both still receives
        // both.
        _changes[1].area = bounds(_changes[0].area, _changes[1].area);
        _changes.erase(_changes.begin());
    }
    _changes.push_back({++_revision, area});
    return _pixels.data();
}

std::optional<Texture::Area> Texture::changed_since(std::uint32_t revision) const {
    if (revision < _changes_since || revision > _revision) return std::nullopt;
    Area changed;
    for (const Change& change : _changes) {
        if (change.revision > revision) changed = bounds(changed, change.area);
    }
    // An up-to-date copy gets an empty area, which differs from no area.
    return changed;
}

}  // namespace engine
