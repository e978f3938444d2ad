/*
 * Replaces a touched chest with a short effect and its loot, then raises a static event, so
 * listeners hear of every chest without knowing one.
 */
#include "run/pickups/item_chest.h"

#include "engine/content/type.h"
#include "equipment/itemGenerator.h"

namespace murko {

void item_chest::describe(Type<item_chest>& type) {
    type.base<item>();
    type.field("ef", &item_chest::ef);
}
ENGINE_COMPONENT(item_chest);

void item_chest::use(hero& /*taker*/) {
    object().destroy();
    if (ef) engine::instantiate(ef, position()).destroy_after(2);
    itemGenerator::instance()->dropItemForChest(position().xy());
    OnUse.raise();
}

}  // namespace murko
