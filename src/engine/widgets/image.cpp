/*
 * Turns a sprite or a plain colour into textured quads for the draw list. paint() asks patches()
 * for pieces that pair corners in the object's space with shares of the sprite, then takes the
 * corners to the world and the shares to texture coordinates. patches() first fits the picture to
 * the rectangle, then either sweeps it as a fan or cuts nine slices to a window that stands for
 * the fill. Y grows upwards throughout, so a share of 0 is the left or bottom edge.
 */
#include "engine/widgets/image.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"

namespace engine {
namespace {

/// A stretch of one axis, and the share of the sprite that it shows.
struct Span {
    float from, to;
    float share_from, share_to;

    bool empty() const { return to <= from; }
    // Divides by the length of the stretch, so it must not be called on an empty one.
    float share_at(float x) const { return lerp(share_from, share_to, (x - from) / (to - from)); }
    // Shares are cut along with the stretch, so the picture is cropped and not squeezed: 0..10
    // showing 0..0.5, cut to 4..20, becomes 4..10 showing 0.2..0.5. A window that misses the
    // stretch leaves `to` at or below `from`, which counts as empty.
    Span cut(float low, float high) const {
        if (empty()) return *this;
        low = std::max(low, from);
        high = std::min(high, to);
        return {low, high, share_at(low), share_at(high)};
    }
};

std::array<Span, 3> slices(float from, float to, float near_border, float far_border, float pixels,
                           float scale) {
    // Borders are in sprite pixels and `scale` turns them into layout units. With a stretch of
    // 0..100, borders of 10 and 20, 40 pixels and scale 1, the spans are 0..10, 10..80 and
    // 80..100, with shares 0..0.25, 0.25..0.5 and 0.5..1. Without borders the outer two are empty
    // and the middle one is the whole picture.
    const float a = from + near_border * scale, b = to - far_border * scale;
    const float share_a = near_border / pixels, share_b = 1 - far_border / pixels;
    return {{{from, a, 0, share_a}, {a, b, share_a, share_b}, {b, to, share_b, 1}}};
}

/// Nine slices of `picture`, as far as they lie in `window`.
Image::Patches sliced(const Sprite& sprite, const Rect& picture, const Rect& window, float scale) {
    const auto [left, top, right, bottom] = sprite.borders;
    // Borders wider than the picture would overlap, so they shrink to fit: 30 + 30 in a width of
    // 40 gives a scale of 2/3 and corners of 20 each. Both axes use the smaller scale, which keeps
    // the corners in proportion.
    if (left + right > 0) scale = std::min(scale, picture.width / (left + right));
    if (top + bottom > 0) scale = std::min(scale, picture.height / (top + bottom));

    Image::Patches patches;
    // Rows run from the bottom up, hence the bottom border comes first.
    for (const Span& row : slices(picture.y, picture.max().y, bottom, top, sprite.size.y, scale)) {
        const Span y = row.cut(window.y, window.max().y);
        for (const Span& column : slices(picture.x, picture.max().x, left, right, sprite.size.x, scale)) {
            const Span x = column.cut(window.x, window.max().x);
            if (x.empty() || y.empty()) continue;
            patches.items[patches.count++] = {
                {{{x.from, y.from}, {x.to, y.from}, {x.to, y.to}, {x.from, y.to}}},
                {{{x.share_from, y.share_from},
                  {x.share_to, y.share_from},
                  {x.share_to, y.share_to},
                  {x.share_from, y.share_to}}}};
        }
    }
    return patches;
}

/// A fan from the centre, one patch for each quarter turn begun.
Image::Patches swept(const Rect& picture, float fill, bool clockwise) {
    // The point where a ray from the centre meets the edge of the unit square, 0 degrees being
    // straight up. Dividing by the longer side puts that side at exactly half a unit from the
    // centre.
    const auto rim = [clockwise](float degrees) {
        const Vec2 ray = rotated({0, 1}, clockwise ? -degrees : degrees);
        return Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    Image::Patches patches;
    const float end = fill * 360;
    // Each quad also has a point at 45 degrees, because that is where the square's corner lies. A
    // fill of 0.3 ends at 108 degrees: one full quarter, then a quad whose last two points
    // coincide at 108. A fill of 0 gives no patch.
    for (float start = 0; start < end; start += 90) {
        Image::Patch& patch = patches.items[patches.count++];
        patch.shares = {
            {{0.5f, 0.5f}, rim(start), rim(std::min(start + 45, end)), rim(std::min(start + 90, end))}};
        for (size_t i = 0; i < 4; ++i) patch.corners[i] = picture.min() + picture.size() * patch.shares[i];
    }
    return patches;
}

Rect filled_part(const Rect& whole, Image::Fill towards, float fill) {
    // The inset goes on the side opposite to the growth. The round fills get here only when full,
    // where `rest` is zero and the default case returns the whole rectangle.
    const Vec2 rest = whole.size() * (1 - fill);
    switch (towards) {
        case Image::Fill::left: return Insets{.left = rest.x}.inside(whole);
        case Image::Fill::up: return Insets{.top = rest.y}.inside(whole);
        case Image::Fill::down: return Insets{.bottom = rest.y}.inside(whole);
        default: return Insets{.right = rest.x}.inside(whole);
    }
}

Rect in_proportion(const Rect& box, Vec2 pixels, Image::Aspect aspect) {
    const float across = box.width / pixels.x, down = box.height / pixels.y;
    // The smaller ratio fits the whole picture in the box, the larger one covers the box: 100 x 50
    // pixels in a 200 x 200 box become 200 x 100 or 400 x 200.
    const Vec2 half =
        pixels * (aspect == Image::Aspect::keep ? std::min(across, down) : std::max(across, down)) / 2;
    return Rect::between(box.center() - half, box.center() + half);
}

}  // namespace

void Image::describe(Type<Image>& type) {
    type.field("sprite", &Image::_sprite);
    type.field("color", &Image::_color);
    type.field("fill", &Image::_fill);
    type.field("fill_towards", &Image::fill_towards);
    type.field("aspect", &Image::aspect);
    type.field("slice_scale", &Image::slice_scale);
    type.field("additive", &Image::additive);
    type.field("blocks", &Image::blocks);
    type.field("faint_below", &Image::faint_below);
}
ENGINE_COMPONENT(Image);

bool Image::shows(Vec2 point) const {
    const Rect box = rect();
    // With `faint_below` at 0.25, a box from 0 to 200 shows itself only from 50 up.
    return _color.a > 0 && _fill > 0 && box.contains(point) && point.y >= box.y + faint_below * box.height;
}

Rect Image::natural_rect() const {
    const Vec2 half = shown() ? shown()->size / 2 : Vec2{};
    return Rect::between(-half, half);
}

Image::Patches Image::patches() const {
    // Stands in for a missing sprite; its size of 1 x 1 keeps the divisions by the sprite's size
    // defined.
    static const Sprite plain{.size = {1, 1}};
    const Sprite& sprite = shown() ? *shown() : plain;
    const Rect box = rect();
    if (box.width <= 0 || box.height <= 0) return {};

    const Rect picture = aspect == Aspect::stretch ? box : in_proportion(box, sprite.size, aspect);
    // The field "fill" is bound to the member itself and so bypasses set_fill(), hence the second
    // clamp.
    const float fill = clamp01(_fill);
    if (fill < 1 && (fill_towards == Fill::clockwise || fill_towards == Fill::anticlockwise)) {
        return swept(picture, fill, fill_towards == Fill::clockwise);
    }
    // A covering picture is larger than the box, so the box is the window that crops it. A kept
    // one may be smaller, and its fill must be a share of the picture, not of the empty margins.
    const Rect window = filled_part(aspect == Aspect::keep ? picture : box, fill_towards, fill);
    return sliced(sprite, picture, window, slice_scale);
}

void Image::paint(DrawList& list, const Mat4& to_world, Color tint) {
    // Clamped before the tint is applied, so a colour out of range cannot outweigh a group's fade.
    const Color color =
        Color{clamp01(_color.r), clamp01(_color.g), clamp01(_color.b), clamp01(_color.a)} * tint;
    if (color.a <= 0) return;
    const Sprite* sprite = shown();
    const Paint paint{.texture = sprite ? sprite->texture.get() : nullptr, .additive = additive};
    const UvRect uv = sprite ? sprite->uv : UvRect{};
    for (const Patch& patch : patches()) {
        std::array<Corner, 4> corners;
        for (size_t i = 0; i < 4; ++i) {
            corners[i] = {to_world.point(patch.corners[i]), uv.at(patch.shares[i]), color};
        }
        list.quad(paint, corners);
    }
}

}  // namespace engine
