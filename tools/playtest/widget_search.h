#pragma once

#include <optional>
#include <string>

#include "engine/widgets/inspect.h"

// Positions here are pixels from the top left of the game's screen.
namespace playtest {

/// The active widget that the path names, in sight or not. Of several with the very same path it is the
/// front-most. Throws Failure when the path is the end of several different ones.
std::optional<engine::WidgetInfo> find_widget(const std::string& path);
/// The same, but throws Failure when there is none.
engine::WidgetInfo require_widget(const std::string& path);

/// The object that would take a touch there; null for none.
engine::Object* target_at(engine::Vec2 point);
/// Where a touch gets through to the widget: its middle, or else a part that nothing covers.
std::optional<engine::Vec2> touch_point(const engine::WidgetInfo& widget);

struct Drag {
    engine::Vec2 from;
    engine::Vec2 to;
};
/// The next drag that brings the widget's middle into its scroll views; nothing once it is there.
/// Throws Failure when the view that has to move is covered.
std::optional<Drag> drag_to_reveal(const engine::WidgetInfo& widget);

}  // namespace playtest
