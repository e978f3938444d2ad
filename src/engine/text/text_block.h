#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

class DrawList;
class Fonts;

/// A text set in a box: what a label measures and draws. Measuring needs no renderer.
class TextBlock {
public:
    TextBlock();
    ~TextBlock();

    /// Brings the block up to date. Call it before every use: it shapes again only when the text, the font
    /// or the language differs from last time, and breaks lines again only when the style or box does.
    ///
    /// `box` has y up. A side of length 0 sets no limit, and the text is aligned to that line or point.
    TextBlock& set(Fonts& fonts, std::string_view text, const TextStyle& style, const Rect& box = {});

    /// The widest line by the height of all lines; zero for an empty text.
    Vec2 size() const;
    /// The style's size after shrinking.
    float font_size() const;
    /// Whether the text leaves its box, or a word had to be cut, even at the smallest size allowed.
    bool overflows() const;
    /// What each line reads, without tags.
    std::vector<std::string> lines() const;
    /// For each line, whether it ends where the text was wrapped rather than at a line break.
    std::vector<bool> wrapped() const;
    /// Where typing would go on: the end of the last line, at half its height.
    Vec2 caret() const;

    /// Draws in the xy plane of `to_world`. Text that overflows is not cut off.
    void draw(DrawList& list, const Mat4& to_world, const TextPaint& paint);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
