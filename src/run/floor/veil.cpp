#include "run/floor/veil.h"

#include "engine/content/type.h"
#include "engine/draw/sprite_renderer.h"
#include "record/verse.h"
#include "run/floor/map.h"

namespace murko {
namespace {

/// Absent in the lobby, and without fog in the map editor.
Ref<map> foggedFloor() {
    const Ref<map> floor = map::instance();
    return floor && !floor->bl_designMode ? floor : Ref<map>();
}

}  // namespace

void veil::describe(Type<veil>& type) {
    type.message("on", &veil::on);
    type.message("off", &veil::off);
}
ENGINE_COMPONENT(veil);

engine::SpriteRenderer& veil::look() {
    if (!sr) sr = object().get_below<engine::SpriteRenderer>();
    return *sr;
}
void veil::on() { look().set_enabled(true); }
void veil::off() { look().set_enabled(false); }

void objVeil::describe(Type<objVeil>& type) {
    type.field("skin", &objVeil::skin);
    type.message("unveil", &objVeil::unveil);
}
ENGINE_COMPONENT(objVeil);

void objVeil::on_start() {
    const Ref<map> floor = foggedFloor();
    const Cell cell = map::posToCell(position().xy());
    if (!floor || !verse::isValidCell(cell) || !floor->cellIsVeil(cell)) return;
    skin->set_active(false);
    floor->registObj(object(), cell);
}

void TileGbj::describe(Type<TileGbj>& type) {
    type.field("ar_scaleY", &TileGbj::ar_scaleY);
    type.field("ar_scaleYChance", &TileGbj::ar_scaleYChance);
    type.field("skin", &TileGbj::skin);
}
ENGINE_COMPONENT(TileGbj);

void TileGbj::on_create() {
    if (ar_scaleY.empty()) return;
    const float height = ar_scaleY.at(static_cast<size_t>(verse::randomWeightIndex(ar_scaleYChance)));
    object().set_local_scale(object().local_scale() * Vec3{1, 1, height});
}

void TileGbj::on_start() {
    // The skin starts hidden, as a new floor's fog covers most tiles, and turning them off one by one
    // would cost more.
    const Ref<map> floor = foggedFloor();
    setVisible(!floor || !floor->cellIsVeil(position().xy()));
}

void register_item::describe(Type<register_item>& type) { type.saved("isLoaded", &register_item::isLoaded); }
ENGINE_COMPONENT(register_item);

void register_item::on_start() {
    if (!std::exchange(isLoaded, true)) return;
    // An item restored into a bag or a slot is on no cell.
    const Ref<map> floor = foggedFloor();
    if (floor && object().is_within(*floor->box_item)) floor->registObj(object());
}

}  // namespace murko
