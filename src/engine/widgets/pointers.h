#pragma once

#include <vector>

#include "engine/scene/application.h"

namespace engine {

class Canvas;
class Object;
class ScrollView;
class TextInput;
struct Shown;
struct Touch;

/// Delivers touches to the widgets on the screens: `app().system<Pointers>()`.
///
/// A touch belongs to the front-most Control or blocking Image under it, and to no other object. That one
/// hears on_pointer_down, later on_pointer_up, and then on_pointer_click if the touch ended on it without
/// scrolling. Unless it is an InputArea, the gestures never see the touch. An InputArea has only the
/// touches on which nothing of the interface is drawn in front of it: a label or a picture over the floor
/// keeps its touches from the floor, though it takes none itself.
class Pointers : public System {
public:
    Pointers();

    /// The object that a touch at those pixels (from the bottom left) would belong to, or null.
    Object* target_at(Vec2 pixels) const;
    /// Whether the interface is drawn there, or anything but an InputArea would take a touch there.
    bool over_ui(Vec2 pixels) const;

    /// Takes the keyboard from the field that has it. For TextInput.
    void give_keyboard(TextInput* field);

private:
    struct Press {
        int id = 0;
        Ref<Canvas> canvas;
        Ref<Object> target;  ///< empty once it has been told of the release
        Ref<ScrollView> scroll;
        bool scrolling = false;
    };

    struct Found;

    Found find(Vec2 pixels) const;
    Shown hit(Vec2 pixels) const;
    void dispatch();
    void begin(const Touch& touch);
    void follow(Press& press, const Touch& touch);
    void end(Press press, const Touch& touch);
    void release_target(Press& press, const Touch& touch);
    void turn_wheel(Vec2 pixels, float notches);

    std::vector<Press> _presses;
    Ref<TextInput> _typing;
};

}  // namespace engine
