/*
 * Looks once each late frame at where the gear is, and switches its collider, skin and marker when
 * the answer changes. Gear can be touched while it lies in the map's item box, and is seen only if
 * its cell is not veiled as well.
 */
#include "run/pickups/droppedWear.h"

#include "engine/content/type.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "equipment/equip.h"
#include "record/core.h"
#include "run/floor/map.h"

namespace murko {

void droppedWear::describe(Type<droppedWear>& type) {
    type.field("skin", &droppedWear::skin);
    type.field("marker", &droppedWear::marker);
    type.field("ar_glow", &droppedWear::ar_glow);
}
ENGINE_COMPONENT(droppedWear);

void droppedWear::on_late_frame() {
    const auto record = core::instance();
    const bool lying = record && record->scene() == core::en_scene::game &&
                       !object().is_within(record->object()) && map::instance() &&
                       object().parent() == map::instance()->box_item.get();
    if (std::exchange(_lying, lying) != lying) get<engine::Collider>()->set_enabled(lying);

    const bool shown = lying && !map::instance()->cellIsVeil(map::posToCell(position().xy()));
    // Nothing is switched while the state stays the same, so the glow takes its colour only on
    // becoming visible.
    if (std::exchange(_shown, shown) == shown) return;
    skin->set_active(shown);
    marker->set_active(shown);
    if (shown) tintGlow();
}

void droppedWear::tintGlow() {
    const auto& gear = *get<equip>();
    // Grades count from 1, the colours from 0.
    const Color color =
        core::instance()->ar_itemGradeColor_frame.at(static_cast<size_t>(gear.grade_int() - 1));
    for (const auto& glow : ar_glow) glow->color = color.with_alpha(glow->color.a);
}

}  // namespace murko
