/*
 * Turns raw touches into presses, clicks and scrolling. Input calls dispatch(), which keeps one
 * Press for each finger that went down on something: begin() creates it, follow() may turn it into
 * a drag of a scroll view, and end() decides whether it was a click. All of them ask find() what
 * lies under a point, and so does over_ui(), the filter given to Input.
 */
#include "engine/widgets/pointers.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_input.h"

namespace engine {
namespace {

// In layout units, and those per second.
constexpr float scroll_threshold = 16;
constexpr float fling_speed = 600;

Control* live_control(const Object& object) {
    auto* control = object.get<Control>();
    return control && control->live() ? control : nullptr;
}

// An object without a live Control can still be pressed, for example an image that blocks touches.
bool answers(const Shown& shown) {
    const Control* control = live_control(*shown.object);
    return shown.interactable && (!control || control->interactable());
}

// Only the view that get_above() returns is considered: if it is switched off or has no content,
// one further out is not tried.
ScrollView* scroll_view_around(const Shown& shown) {
    auto* view = shown.object && shown.interactable ? shown.object->get_above<ScrollView>() : nullptr;
    return view && view->live() && view->interactable() && view->content ? view : nullptr;
}

}  // namespace

Pointers::Pointers() {
    Input& input = app().system<Input>();
    // Both callbacks hold `this`, so the object must stay where it is for as long as Input may
    // call them.
    input.set_touch_filter([this](const Touch& touch) { return over_ui(touch.position); });
    input.set_touch_handler([this] { dispatch(); });
}

struct Pointers::Found {
    Shown taker;           ///< the front-most object that takes touches there
    bool covered = false;  ///< something is drawn in front of it there
};

Pointers::Found Pointers::find(Vec2 pixels) const {
    Found found;
    // The walk goes from back to front, so a later taker replaces an earlier one. Assigning a
    // whole new Found also clears `covered`, which then tells only of what comes after that taker.
    app().system<Canvases>().walk_screens([&](const Shown& shown) {
        if (!shown.blocks || !shown.clip.contains(pixels)) return;
        const Vec2 point = shown.canvas->to_local(*shown.object, pixels);
        each_element(*shown.object, [&](const Element& element) {
            if (element.takes_touch(point)) {
                found = {.taker = shown};
            } else if (element.shows(point)) {
                found.covered = true;
            }
        });
    });
    return found;
}

Shown Pointers::hit(Vec2 pixels) const {
    const Found found = find(pixels);
    const bool floor = found.taker.object && found.taker.object->get<InputArea>();
    // Something drawn over the floor keeps the touch from the floor, yet takes nothing itself, so
    // the result is empty. Any other control gets its touch even when covered.
    return floor && found.covered ? Shown{} : found.taker;
}

Object* Pointers::target_at(Vec2 pixels) const { return hit(pixels).object; }

bool Pointers::over_ui(Vec2 pixels) const {
    const Found found = find(pixels);
    return found.covered || (found.taker.object && !found.taker.object->get<InputArea>());
}

void Pointers::give_keyboard(TextInput* field) {
    // Giving the keyboard to the field that has it does not take its focus away.
    if (_typing && _typing.get() != field) _typing->set_focused(false);
    _typing = field;
}

void Pointers::dispatch() {
    const Input& input = app().system<Input>();
    for (const Touch& touch : input.touches()) {
        const auto press = std::ranges::find(_presses, touch.id, &Press::id);
        if (touch.phase == TouchPhase::began) {
            begin(touch);
        } else if (press != _presses.end() && touch.down()) {
            follow(*press, touch);
        } else if (press != _presses.end()) {
            // The press is copied and leaves the list before end() runs the handlers, so nothing
            // they do can meet it there. A finger that went down on nothing has no press and is
            // ignored until it lifts.
            const Press finished = *press;
            _presses.erase(press);
            end(finished, touch);
        }
    }
    if (input.wheel() != 0) turn_wheel(input.pointer_position(), input.wheel());
}

void Pointers::begin(const Touch& touch) {
    const Shown shown = hit(touch.position);
    // Done before the early return, so a touch on empty space also ends the typing.
    if (_typing && &_typing->object() != shown.object) give_keyboard(nullptr);
    if (!shown.object) return;

    Press press{.id = touch.id, .canvas = shown.object->get_above<Canvas>()};
    // A view that is already held stays with the press that holds it; a second finger gets no
    // scroll of its own.
    if (ScrollView* view = scroll_view_around(shown); view && !view->_held) {
        // Catching a list in flight must not press whatever happens to pass under the finger.
        press.scrolling = length(view->_velocity) > fling_speed;
        press.scroll = view;
        view->grab();
    }
    // `target` is set only if the object may hear of the press. Without one there is no down, up
    // or click, but the press can still scroll.
    if (answers(shown) && !press.scrolling) press.target = shown.object;
    _presses.push_back(press);
    if (!press.target) return;
    if (Control* control = live_control(*shown.object)) control->set_held(true);
    shown.object->notify_pointer(PointerEvent::down, {touch.id, touch.position});
}

void Pointers::follow(Press& press, const Touch& touch) {
    if (!press.canvas || !press.canvas->camera) return;
    if (ScrollView* view = press.scroll.get(); view && view->_held && view->content) {
        // The difference of two points in the view's own space, so distances are in layout units
        // whatever the screen's scale.
        const auto since = [&](Vec2 pixels) {
            return press.canvas->to_local(view->object(), touch.position) -
                   press.canvas->to_local(view->object(), pixels);
        };
        if (press.scrolling) {
            view->drag(since(touch.position - touch.delta));
        } else if (length(view->on_axes(since(touch.start))) > scroll_threshold) {
            press.scrolling = true;
            // Only the latest step is passed on, so the list does not jump by the distance it took
            // to pass the threshold: going from 14 to 18 units drags by 4. The target then hears
            // its up and can no longer be clicked.
            view->drag(since(touch.position - touch.delta));
            release_target(press, touch);
        }
    }
    if (Control* control = press.target ? live_control(*press.target) : nullptr) {
        // The control looks held only while the finger is on it, and again if the finger comes
        // back. Handlers hear nothing of this.
        control->set_held(control->takes_touch(press.canvas->to_local(*press.target, touch.position)));
    }
}

void Pointers::release_target(Press& press, const Touch& touch) {
    // Cleared before anyone is told, so a press sends at most one up.
    Object* target = std::exchange(press.target, nullptr).get();
    if (!target) return;
    if (Control* control = live_control(*target)) control->set_held(false);
    target->notify_pointer(PointerEvent::up, {touch.id, touch.position});
}

void Pointers::end(Press press, const Touch& touch) {
    if (press.scroll) press.scroll->release();
    // Kept aside because release_target() empties the press, and the click must come after the up.
    const Ref<Object> target = press.target;
    release_target(press, touch);
    if (!target || touch.phase == TouchPhase::cancelled) return;

    // Asking again also drops the click of a button that was covered, hidden or switched off meanwhile.
    const Shown shown = hit(touch.position);
    if (shown.object != target.get() || !answers(shown)) return;
    target->notify_pointer(PointerEvent::click, {touch.id, touch.position});
    // Looked up again, because the click handlers may have switched the control off.
    if (Control* control = live_control(*target)) control->clicked();
}

void Pointers::turn_wheel(Vec2 pixels, float notches) {
    if (ScrollView* view = scroll_view_around(hit(pixels))) view->turn(notches);
}

}  // namespace engine
