#pragma once

#include <vector>

#include "engine/text/text_style.h"
#include "engine/widgets/widget.h"

namespace engine {

/// Places its children's Widgets inside its own, in child order, just before each frame is drawn.
class Layout : public Component {
public:
    static void describe(Type<Layout>& type);

    Insets padding;
    Vec2 spacing;
    Align align = Align::center;
    bool fit = false;        ///< the Widget becomes as long as its content; a grid, as high
    bool keep_gaps = false;  ///< an inactive child still has its place

private:
    friend void lay_out(Object& object);

    virtual void arrange(Widget& box, const std::vector<Widget*>& items) = 0;
};

/// One line of children, each of its own size unless told otherwise.
class LineLayout : public Layout {
public:
    static void describe(Type<LineLayout>& type);

    bool stretch = false;  ///< children take the line's whole breadth
    float min_length = 0;  ///< `fit` makes the Widget no shorter than this
    bool share = false;    ///< children divide the line's length evenly

protected:
    explicit LineLayout(bool vertical) : _vertical(vertical) {}

private:
    void arrange(Widget& box, const std::vector<Widget*>& items) override;

    bool _vertical;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(false) {}
};

/// From the top down.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(true) {}
};

/// Equal cells, row by row from the top left. The block of cells is aligned to the top by default.
class GridLayout : public Layout {
public:
    GridLayout() { align = Align::top; }
    static void describe(Type<GridLayout>& type);

    Vec2 cell{100, 100};
    int columns = 0;  ///< 0 for as many as there is room for

private:
    void arrange(Widget& box, const std::vector<Widget*>& items) override;
};

/// Runs the layouts and fitted labels on and below the object now, for code that needs the result at once.
void lay_out(Object& object);

}  // namespace engine
