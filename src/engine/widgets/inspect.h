#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

// What is on the screens, for tools and tests. Rectangles here are pixels from the top left.
namespace engine {

class Object;

struct WidgetInfo {
    Object* object = nullptr;  ///< valid until the next frame
    std::string path;          ///< from its canvas down, without the canvas's own name
    std::string text;          ///< of its own Label, tags included
    Rect rect;                 ///< whole, even where it is cut off
    Rect visible_rect;         ///< the part within the screen and its scroll views
    bool button = false;       ///< it has a Button or a TextInput
    bool interactable = true;

    bool visible() const { return visible_rect.width > 0 && visible_rect.height > 0; }
};

/// Every active widget of the screens from back to front, scrolled out of sight or not.
std::vector<WidgetInfo> active_widgets();
/// Those of which some part is in sight, though perhaps behind another.
std::vector<WidgetInfo> visible_widgets();

}  // namespace engine
