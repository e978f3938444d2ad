/*
 * Lists what the screens hold by walking the canvases as they are drawn and measuring each object
 * in its own space. The result is taken to the screen, cut to what its surroundings let show, and
 * flipped so that y counts from the top.
 */
#include "engine/widgets/inspect.h"

#include <optional>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"

namespace engine {
namespace {

std::optional<Rect> bounds(const Object& object) {
    // The Widget comes first because it is the object's true extent. A Label without one is
    // measured by its text, placed about the origin as its alignment says.
    if (const auto* widget = object.get<Widget>()) return widget->rect();
    if (const auto* label = object.get<Label>()) {
        const Vec2 size = label->rendered_size(), corner = -size * share_of(label->align);
        return Rect::between(corner, corner + size);
    }
    if (const auto* element = object.get<Element>()) return element->rect();
    return std::nullopt;
}

Rect from_top(Rect rect) {
    // On a screen 1000 high, a rectangle from 100 to 150 counted from the bottom starts at 850
    // from the top.
    rect.y = static_cast<float>(app().device().screen_size.y) - rect.max().y;
    return rect;
}

WidgetInfo report(const Shown& shown, const Rect& local) {
    const Object& object = *shown.object;
    const Rect whole = shown.canvas->to_screen(object, local);
    const auto* label = object.get<Label>();
    const auto* control = object.get<Control>();
    return {.object = shown.object,
            .path = object.path().substr(shown.canvas->object().path().size() + 1),
            .text = label && label->live() ? label->text() : "",
            .rect = from_top(whole),
            .visible_rect = from_top(overlap(whole, shown.clip)),
            .button = control && control->live() && (object.get<Button>() || object.get<TextInput>()),
            .interactable = shown.interactable && (!control || control->interactable())};
}

}  // namespace

std::vector<WidgetInfo> active_widgets() {
    std::vector<WidgetInfo> widgets;
    app().system<Canvases>().walk_screens([&](const Shown& shown) {
        // A canvas must not report itself: its path has nothing after its own name, and substr()
        // in report() would throw.
        if (shown.object == &shown.canvas->object()) return;
        if (const auto local = bounds(*shown.object)) widgets.push_back(report(shown, *local));
    });
    return widgets;
}

std::vector<WidgetInfo> visible_widgets() {
    std::vector<WidgetInfo> widgets = active_widgets();
    std::erase_if(widgets, [](const WidgetInfo& widget) { return !widget.visible(); });
    return widgets;
}

}  // namespace engine
