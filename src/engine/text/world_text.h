#pragma once

#include <string>

#include "engine/draw/drawable.h"
#include "engine/text/text_block.h"

namespace engine {

template <class T>
class Type;

/// Rich text in the object's xy plane, aligned to its position: damage numbers, name plates.
/// The fields may be set at any time, every frame too.
class WorldText final : public Drawable {
public:
    static void describe(Type<WorldText>& type);

    WorldText() { sorting_layer = SortingLayer::ingameUI; }

    std::string text;
    Font font = Font::body;
    float size = 2;  ///< in tenths of a unit, as are size tags: 2.5 is as high as a cell
    Align align = Align::center;
    float width = 0;  ///< in units; above 0, lines wrap to it
    float line_spacing = 1;
    Color color;
    float outline = 0.1f;  ///< ems
    Color outline_color = TextPaint{}.outline_color;
    float shadow = 0;         ///< ems
    bool depth_test = false;  ///< whether models in front hide it

    /// In the object's own units.
    Vec2 rendered_size();

    void draw(DrawList& list) override;

private:
    TextBlock& block();

    TextBlock _block;
};

}  // namespace engine
