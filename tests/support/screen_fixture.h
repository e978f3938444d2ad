#pragma once

#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget.h"
#include "support/engine_fixture.h"

namespace test {

/// A screen canvas on a display of 720 by 1280, where a pixel is a layout unit, and a finger to touch it.
/// Points are layout units from the centre, y up.
class ScreenTest : public EngineTest {
protected:
    explicit ScreenTest(engine::AppConfig config = {}) : EngineTest(std::move(config)) {
        application->device().screen_size = {720, 1280};
    }

    /// `children` is YAML, indented by two spaces; `components` go on the canvas's own object.
    void show(const std::string& children, const std::string& components = "") {
        root = spawn("Widget: {}\nCanvas: {camera: camera}\n" + components +
                     "\nchildren:\n  camera: {Camera: {}, position: [0, 0, -1280]}\n" + children);
        frames();
    }

    engine::Object& at(std::string_view path) { return *engine::Ref(root->find(path)); }
    template <class T>
    T& the(std::string_view path) {
        return *engine::Ref(at(path).get<T>());
    }
    /// A widget's rectangle on the canvas, rounded.
    engine::Rect place(std::string_view path) {
        const engine::Rect r =
            root->get<engine::Canvas>()->to_screen(at(path), the<engine::Widget>(path).rect());
        const engine::Vec2 corner = r.min() - to_vec2(application->device().screen_size) / 2;
        return {std::round(corner.x), std::round(corner.y), std::round(r.width), std::round(r.height)};
    }

    engine::Input& input() { return application->system<engine::Input>(); }
    void touch(engine::TouchPhase phase, engine::Vec2 point, int id = 0) {
        input().push(engine::input_event::Finger{id, phase, point + engine::Vec2{360, 640}});
        frames();
    }
    void press(engine::Vec2 point) { touch(engine::TouchPhase::began, point); }
    void lift(engine::Vec2 point) { touch(engine::TouchPhase::ended, point); }
    /// In equal steps, one a frame.
    void slide(engine::Vec2 from, engine::Vec2 to, int steps = 1) {
        for (int i = 1; i <= steps; ++i) {
            touch(engine::TouchPhase::moved,
                  lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        }
    }
    void tap(engine::Vec2 point) {
        press(point);
        lift(point);
    }
    void tap_on(std::string_view path) { tap(place(path).center()); }
    void key(engine::Key key) {
        input().push(engine::input_event::KeyStroke{key, true});
        input().push(engine::input_event::KeyStroke{key, false});
        frames(2);
    }

    engine::Ref<engine::Object> root;
};

}  // namespace test

namespace engine {
inline void PrintTo(const Rect& r, std::ostream* out) { *out << r.min() << " size " << r.size(); }
}  // namespace engine
