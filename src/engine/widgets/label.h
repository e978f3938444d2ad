#pragma once

#include <string>

#include "engine/text/text_block.h"
#include "engine/widgets/element.h"

namespace engine {

/// Rich text in the object's rectangle; without a Widget, aligned to the object's origin.
/// Setting the same text every frame costs only the comparison.
class Label final : public Element {
public:
    /// Which sides of its Widget follow the text.
    enum class Fit { none, width, height, both };

    static void describe(Type<Label>& type);

    float size = 28;     ///< one em, in layout units
    float min_size = 0;  ///< above 0, the text shrinks as far as this to stay in its rectangle
    Align align = Align::center;
    bool wrap = false;
    bool rich = true;
    Fit fit = Fit::none;
    float outline = 0;  ///< ems, up to 0.14
    float shadow = 0;   ///< ems
    Color outline_color = TextPaint{}.outline_color;
    bool show_caret = false;

    const std::string& text() const { return _text; }
    void set_text(std::string text) { _text = std::move(text); }
    Color color() const { return _color; }
    void set_color(Color color) { _color = color; }
    Font font() const { return _font; }
    void set_font(Font font) { _font = font; }
    float line_spacing() const { return _line_spacing; }
    void set_line_spacing(float spacing) { _line_spacing = spacing; }

    /// Of the text as it stands now, in layout units; zero when it is empty.
    Vec2 rendered_size() const { return block().size(); }
    float rendered_width() const { return rendered_size().x; }
    float rendered_height() const { return rendered_size().y; }
    /// Whether the text leaves its rectangle even at the smallest size allowed.
    bool overflows() const { return block().overflows(); }
    /// What each line reads, without tags.
    std::vector<std::string> lines() const { return block().lines(); }
    /// For each line, whether it ends where the text was wrapped rather than at a line break.
    std::vector<bool> wrapped_lines() const { return block().wrapped(); }

    /// Resizes the Widget as `fit` asks. Its canvas does so every frame.
    void fit_widget();

private:
    void paint(DrawList& list, const Mat4& to_world, Color tint) override;
    bool shows(Vec2 point) const override;
    TextBlock& block() const;
    bool fits(Fit side) const { return fit == side || fit == Fit::both; }

    std::string _text;
    Color _color{0.965f, 0.925f, 0.839f, 1};
    Font _font = Font::body;
    float _line_spacing = 1;
    mutable TextBlock _block;
};

}  // namespace engine
