/*
 * Lets the user draw a floor layout and store it as XML. The drawing lives twice, as codes in
 * ar_mapData and as blocks in the live map, and paint changes both together, so edits should go
 * through it. Each frame moves the camera, then reads the keys, then applies the tool to the cell
 * under the pointer. Loading clears the old drawing through paint and takes the new grid from the
 * map, while saving writes ar_mapData alone. The editor's buttons and the keys set the same
 * blockCode and st_tool.
 */
#include "run/editor/map_design.h"

#include <algorithm>

#include "engine/base/build_settings.h"
#include "engine/content/resources.h"
#include "engine/content/type.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/storage/disk_folder.h"
#include "engine/storage/save_file.h"
#include "engine/storage/storage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_input.h"
#include "record/strings/localStr.h"
#include "record/verse.h"
#include "run/floor/layout.h"
#include "ui/common/pop_message.h"
#include "ui/common/small_widgets.h"

namespace murko {
namespace {

using engine::Key, engine::MouseButton;

constexpr const char* lastNameKey = "designModePath";
constexpr int mostNumberedLayouts = 1000;
constexpr float zoomPerNotch = 0.5f, closestZoom = 2, widestZoom = 10;
// Both are world units: a drag of 100 pixels moves the camera by 1.5, whatever the zoom. The key
// step is added once a frame, so its speed follows the frame rate.
constexpr float panPerPixel = 0.015f, panPerFrame = 0.1f;

template <class... Values>
void tell(std::string_view key, const Values&... values) {
    // The key names a localized text, and the values fill its numbered places.
    pop_message::instance()->open(engine::format(localStr::getStr(key), values...));
}

/// Tells the user when the name would lead out of the map folder.
bool acceptName(const std::string& name) {
    if (engine::Resources::is_safe_path(name)) return true;
    tell("editor_badName", name);
    return false;
}

/// In the first resource folder that is not the build's, so that a load finds what was saved.
std::string mapFolder() {
    for (const std::string& root : engine::resources().roots()) {
        if (root != engine::build_settings().cooked_dir) return root + "/map";
    }
    // saveMap catches this and shows it as a failed save.
    throw engine::FileError("there is no resource folder");
}

// Takes the first gap: with 0, 1 and 3 present, the answer is 2.
std::string freeNumber() {
    int n = 0;
    while (n < mostNumberedLayouts && engine::resources().exists(engine::format("map/{0}.xml", n))) ++n;
    return std::to_string(n);
}

void writeLayout(const std::string& name, const map::grid& codes) {
    const std::string path = mapFolder() + "/" + name + ".xml";
    // The name may hold folders itself: "normal/3" writes 3.xml into map/normal. A slash is always
    // found, since one was just added before the name.
    const size_t slash = path.rfind('/');
    engine::DiskFolder(path.substr(0, slash)).replace(path.substr(slash + 1), layout::to_xml(codes));
}

}  // namespace

void map_design::describe(Type<map_design>& type) {
    type.field("if_mapN", &map_design::if_mapN);
    type.field("tr_cam", &map_design::tr_cam);
    type.operation("saveMap", &map_design::saveMap);
    type.operation("loadMap", &map_design::loadMap);
    type.operation("removeAll", &map_design::removeAll);
}
ENGINE_COMPONENT(map_design);

void map_design::on_create() {
    become_instance();
    cam = tr_cam->get<engine::Camera>();
    // The name kept by on_quit comes back here, and co_loadFirst then loads it.
    if_mapN->set_text(engine::prefs().get(lastNameKey, ""));
    // The grid must have its cells before the first frame, because the tools and removeAll index
    // into it.
    ar_mapData = layout::blank();
}

void map_design::on_quit() { engine::prefs().set(lastNameKey, if_mapN->text()); }

void map_design::on_frame() {
    // Over the UI everything rests, keys and camera included, so a click on a button does not also
    // paint the cell behind it.
    if (ui_pointerState::isPointerOnUI()) return;
    const auto& input = engine::app().system<engine::Input>();
    // The camera moves before the tool runs, so that the pointer is turned into a cell with this
    // frame's view.
    steerCamera(input);
    readKeys(input);
    useTool(input);
}

void map_design::steerCamera(const engine::Input& input) {
    // A positive wheel value shrinks the view and so zooms in: size 5 becomes 4.5 after one notch.
    cam->size = engine::clamp(cam->size - zoomPerNotch * input.wheel(), closestZoom, widestZoom);

    Vec2 step;
    // Setting the start point on the press makes the first step of a drag zero instead of a jump
    // from where the last drag ended.
    if (input.mouse_pressed(MouseButton::middle)) drag_prev = input.pointer_position();
    // Previous minus current moves the camera against the pointer, so the floor seems to follow
    // the hand: 10 pixels to the right shift the camera by -0.15.
    if (input.mouse_held(MouseButton::middle))
        step = (std::exchange(drag_prev, input.pointer_position()) - input.pointer_position()) * panPerPixel;

    constexpr std::pair<Key, Vec2> ways[] = {
        {Key::w, {0, 1}}, {Key::a, {-1, 0}}, {Key::s, {0, -1}}, {Key::d, {1, 0}}};
    for (const auto& [key, way] : ways) {
        // Steps add up, so opposite keys cancel and two neighbouring ones move diagonally.
        if (input.key_held(key)) step += way * panPerFrame;
    }
    tr_cam->set_position(tr_cam->position() + Vec3{step, 0});
}

void map_design::readKeys(const engine::Input& input) {
    if (input.key_pressed(Key::digit1)) blockCode = map::BLOCKCODE_ROCK;
    if (input.key_pressed(Key::digit2)) blockCode = map::BLOCKCODE_HARD;
    if (input.key_pressed(Key::digit3)) blockCode = map::BLOCKCODE_DOOR;
    if (input.key_pressed(Key::b)) st_tool = en_tool::brush;
    if (input.key_pressed(Key::f)) st_tool = en_tool::fill;
}

void map_design::useTool(const engine::Input& input) {
    const Cell cell = map::posToCell(cam->screen_to_world(input.pointer_position()).xy());
    // Must come before the grid is indexed, as the pointer may be off the floor.
    if (!verse::isValidCell(cell)) return;
    for (const MouseButton button : {MouseButton::left, MouseButton::right}) {
        const bool removes = button == MouseButton::right;
        // The brush works for as long as the button is held, the fill once per press. With both
        // buttons held, the right one comes second and the cell ends up empty.
        if (st_tool == en_tool::brush && input.mouse_held(button)) {
            paint(cell, removes ? map::BLOCKCODE_NONE : blockCode);
        } else if (st_tool == en_tool::fill && input.mouse_pressed(button)) {
            // Has to be noted before fill starts, because every step of the spread compares its
            // cell with it.
            fillCode = layout::at(ar_mapData, cell);
            fill(cell, removes);
        }
    }
}

void map_design::paint(Cell cell, int code) {
    const int before = std::exchange(layout::at(ar_mapData, cell), code);
    // Keeps a held brush from removing and spawning the same block again every frame.
    if (before == code) return;
    if (before != map::BLOCKCODE_NONE) map::instance()->removeBlock(cell, true, true);
    // The map's grid is kept in step: a door turns to face the walls beside it.
    map::instance()->spawnBlock(code, cell, true);
}

// Spreads to the four side neighbours, not diagonally. A painted cell no longer matches fillCode,
// which is what ends the recursion; if the new code equalled fillCode, it would never end, hence
// the first test. Validity is tested before the lookup, since neighbours can lie outside the grid.
void map_design::fill(Cell cell, bool bl_remove) {
    const int code = bl_remove ? map::BLOCKCODE_NONE : blockCode;
    if (code == fillCode || !verse::isValidCell(cell) || layout::at(ar_mapData, cell) != fillCode) return;
    paint(cell, code);
    for (const Cell side : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) fill(cell + side, bl_remove);
}

void map_design::removeAll() {
    layout::eachCell([this](Cell cell) { paint(cell, map::BLOCKCODE_NONE); });
}

Routine map_design::co_loadFirst() {
    co_await engine::next_frame();
    loadMap();
}

void map_design::loadMap() {
    const std::string& name = if_mapN->text();
    // An empty name means an empty drawing, not an error.
    if (name.empty()) return removeAll();
    if (acceptName(name)) start(co_load(name));
}

// The name is taken by value, because the routine goes on after loadMap has returned and the text
// field may change meanwhile.
Routine map_design::co_load(std::string name) {
    try {
        // Read once for a trial, so that a slip in the name does not cost the drawing.
        layout::load("map/" + name);
        // Reached only if the trial read did not throw.
        removeAll();
        co_await engine::next_frame();
        ar_mapData = map::instance()->loadMapDetail(name, floor_type::normal, false, "", false);
    } catch (const layout::error& failure) {
        tell("editor_loadFailed", failure.what());
    }
}

void map_design::saveMap() {
    // The number is not written back to the field, so another save without a name looks for a free
    // number again.
    const std::string name = if_mapN->text().empty() ? freeNumber() : if_mapN->text();
    if (!acceptName(name)) return;
    try {
        writeLayout(name, ar_mapData);
        // Told only after the write has returned, since a failed one throws past this line.
        tell("editor_saved", name);
    } catch (const engine::FileError& failure) {
        tell("editor_saveFailed", failure.what());
    }
}

void design_bt::describe(Type<design_bt>& type) {
    type.field("n", &design_bt::n);
    type.operation("click", &design_bt::click);
}
// Only the two concrete kinds are registered; design_bt is abstract and cannot be created itself.
ENGINE_COMPONENT(design_bt_block);
ENGINE_COMPONENT(design_bt_tool);

void design_bt::on_create() { bt = get<engine::Button>(); }

// Asked anew each frame, so a choice made by key shows on the buttons too. For a block button n is
// the block code; for a tool button 0 is the brush and 1 the fill.
void design_bt::on_frame() { bt->set_interactable(n != picked()); }

}  // namespace murko
