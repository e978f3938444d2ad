#pragma once

#include <array>

#include "engine/content/asset.h"
#include "engine/widgets/element.h"

namespace engine {

struct Sprite;

/// A sprite, or without one a plain colour. A sprite with slice borders keeps its corners, which shrink
/// only when the rectangle is too small for them. Without a Widget it has the sprite's own size.
class Image : public Element {
public:
    /// Which way the picture grows with `fill`. The round ones start at the top.
    enum class Fill { right, left, up, down, clockwise, anticlockwise };
    enum class Aspect {
        stretch,
        keep,   ///< the whole picture, centred
        cover,  ///< the whole rectangle, cropping the picture
    };
    /// A piece of the picture: corners in the object's space, and in shares of the sprite.
    struct Patch {
        std::array<Vec2, 4> corners;
        std::array<Vec2, 4> shares;
    };
    struct Patches {
        std::array<Patch, 9> items;
        size_t count = 0;

        const Patch* begin() const { return items.data(); }
        const Patch* end() const { return items.data() + count; }
    };

    static void describe(Type<Image>& type);

    Fill fill_towards = Fill::right;
    Aspect aspect = Aspect::stretch;
    float slice_scale = 1;  ///< layout units to a pixel of the borders
    bool additive = false;
    bool blocks = false;  ///< stops touches, as the face of a pop-up must
    /// The share of its height, from the bottom, so faint that the floor plainly shows through: a touch
    /// there is the floor's, as if nothing were drawn.
    float faint_below = 0;

    const Asset<Sprite>& sprite() const { return _sprite; }
    void set_sprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    Color color() const { return _color; }
    void set_color(Color color) { _color = color; }
    float fill() const { return _fill; }
    /// Kept within 0..1; not-a-number counts as 0.
    void set_fill(float share) { _fill = share > 0 ? clamp01(share) : 0; }

    /// Drawn in place of the sprite while it is not empty.
    void set_stand_in(Asset<Sprite> sprite) { _stand_in = std::move(sprite); }

    Patches patches() const;

private:
    void paint(DrawList& list, const Mat4& to_world, Color tint) override;
    bool takes_touch(Vec2 point) const override { return blocks && rect().contains(point); }
    bool shows(Vec2 point) const override;
    Rect natural_rect() const override;
    const Sprite* shown() const { return (_stand_in ? _stand_in : _sprite).get(); }

    Asset<Sprite> _sprite;
    Asset<Sprite> _stand_in;
    Color _color;
    float _fill = 1;
};

}  // namespace engine
