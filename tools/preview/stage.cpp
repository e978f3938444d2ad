/*
 * Builds a fixed scene of camera, floor and caption, then puts one template at a time into it and
 * runs the application's frames so that its look settles. The constructor registers and
 * instantiates the scene once and keeps references to it. Each showing destroys the previous
 * object, strips the new one of game components before waking it, and steps time forward.
 * Measuring and aiming share the one camera, so a measurement leaves the view changed and the
 * caller has to aim again afterwards.
 */
#include "stage.h"

#include <algorithm>
#include <typeinfo>

#include "engine/anim/animator.h"
#include "engine/base/numbers.h"
#include "engine/content/resources.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawing.h"
#include "engine/text/world_text.h"

namespace preview {
namespace {

using namespace engine;

// Must equal the layer number written for the floor and its cells in the YAML below, since
// measure() hides the backdrop by this bit.
constexpr int backdrop_layer = 30;
constexpr float camera_distance = 30;

constexpr const char* set_yaml = R"(
localStr: {}
children:
  camera: {tag: MainCamera, Camera: {depth: -99, background: "#1e2638"}}
  holder: {}
  floor:
    layer: 30
    SpriteRenderer: {sprite: sprite/fx/square, size: 60, color: "#2b2838", sorting_layer: ground, sorting_order: -9}
    children:
      cells:
        layer: 30
        SpriteRenderer: {sprite: sprite/fx/soft_square, size: 8.25, tiling: 33, color: "#ffffff0c",
                         sorting_layer: ground, sorting_order: -8}
  caption_camera: {position: [1000, 0, -1], Camera: {depth: 99, clear: depth, layers: [31]}}
  caption: {layer: 31, position: [1000, -4.95, 0], WorldText: {align: bottom}}
)";
constexpr const char* screen_set_yaml = R"(
extends: preview/set
children:
  screen: {Widget: {}, Canvas: {camera: ../camera}}
)";

/// The game's components need a game around them. These only choose a look or a text.
bool is_cosmetic(const Component& component) {
    const std::string& name = component.type_info().name;
    // Under the Itanium C++ ABI a class in namespace engine has a mangled name starting with
    // "N6engine", 6 being the length of the word. A compiler with another naming scheme would fail
    // this test.
    const bool from_engine = std::string_view(typeid(component).name()).starts_with("N6engine");
    return from_engine || name.starts_with("random") || name.starts_with("local_") || name == "ef_move_time";
}

Quat camera_rotation(Viewpoint viewpoint) {
    switch (viewpoint) {
        case Viewpoint::game: return Quat::about_z(20) * Quat::from_euler({-45, 0, 0});
        case Viewpoint::front: return Quat::from_euler({12, 200, 0});
        default: return {};
    }
}

}  // namespace

Stage::Stage(Viewpoint viewpoint, float seconds, std::string state)
    : _viewpoint(viewpoint), _seconds(seconds), _state(std::move(state)) {
    // Both files are registered before the load because the screen set extends the plain one by
    // its path.
    resources().add_file("preview/set.yaml", set_yaml);
    resources().add_file("preview/screen_set.yaml", screen_set_yaml);
    _set = instantiate(Template::load(viewpoint == Viewpoint::ui ? "preview/screen_set" : "preview/set"));
    _set->find("floor")->set_active(viewpoint == Viewpoint::game);
    // The size shrinks as the screen grows: 1500 pixels of height give 1, 960 give about 1.56.
    _set->find("caption")->get<WorldText>()->size = 1500 / static_cast<float>(app().device().screen_size.y);
    _camera = _set->find("camera")->get<Camera>();
    _camera->object().set_rotation(camera_rotation(viewpoint));
    if (viewpoint != Viewpoint::game) _camera->sky = {0, 1, 0};
    // Comes after the rotation is set, because aim() derives the camera's position from it.
    aim({}, 5);
}

void Stage::show(const std::string& path) {
    if (_shown) _shown->destroy();
    // Both generators restart before anything is created, so random choices don't depend on what
    // was shown earlier.
    rng().seed(1);
    app().system<Drawing>().cosmetic_rng().seed(1);
    // Keeps the last two parts of the path: "model/hero/knight" becomes "hero/knight". With fewer
    // than two slashes the search yields npos, and adding 1 wraps it to 0, so "hero/knight" stays
    // whole.
    _set->find("caption")->get<WorldText>()->text = path.substr(path.rfind('/', path.rfind('/') - 1) + 1);
    try {
        _shown = create(path);
    } catch (const std::exception& error) {
        log_error(error.what());
        return;
    }
    for (Animator* animator : _shown->get_all_below<Animator>()) {
        if (!_state.empty() && animator->has_state(_state)) animator->play(_state, 0);
    }
    // Time passes in steps of a sixtieth: 0.5 seconds run 30 frames, and 0 still runs one.
    for (int frame = std::max(1, round_to_int(_seconds * 60)); frame > 0; --frame) app().frame();
}

Object& Stage::create(const std::string& path) {
    const Template source = Template::load(path);
    // A template that brings its own camera goes under the plain holder, even in the ui view.
    const bool needs_screen =
        _viewpoint == Viewpoint::ui && source && !source.prototype().get_below<Camera>();
    // Stays dormant until awaken() below, so the components removed in between are gone by then.
    Object* root = &instantiate_dormant(source, _set->find(needs_screen ? "screen" : "holder"));
    for (const Object* object : root->tree(Search::all)) {
        for (Component* component : object->get_all<Component>()) {
            if (!is_cosmetic(*component)) component->remove();
        }
    }
    // A model whose root already has a rotation keeps it.
    if (_viewpoint == Viewpoint::game && path.starts_with("model/") && root->local_rotation() == Quat{}) {
        root->set_local_euler({90, -180, 0});
    }
    root->set_active(true);
    if (Object* pop = root->find("pop")) pop->set_active(true);
    awaken({&root, 1});
    return *root;
}

Rect Stage::measure() {
    aim({}, 20);
    _camera->layers.bits &= ~LayerMask::of(backdrop_layer).bits;
    const Frame& frame = app().system<Drawing>().compose();
    // Restores every layer, not the mask that was set before.
    _camera->layers = LayerMask::all();

    const View view = _camera->view();
    Vec2 min;
    Vec2 max;
    for (const Batch& batch : frame.passes.front().batches) {
        for (const std::uint32_t index :
             std::span(frame.indices).subspan(batch.first_index, batch.index_count)) {
            const Vec3 point = frame.vertices[index].position;
            // Projects onto the camera's right and up axes, the same axes in which aim() takes its
            // center.
            min = {std::min(min.x, dot(point, view.right)), std::min(min.y, dot(point, view.up))};
            max = {std::max(max.x, dot(point, view.right)), std::max(max.y, dot(point, view.up))};
        }
    }
    return Rect::between(min, max);
}

void Stage::aim(Vec2 center, float half_height) {
    _camera->size = half_height;
    // The center is turned along with the offset, so it counts along the view's axes: unrotated, a
    // center of (2, 1) puts the camera at (2, 1, -30).
    _camera->object().set_position(_camera->object().rotation() * Vec3{center, -camera_distance});
}

}  // namespace preview
