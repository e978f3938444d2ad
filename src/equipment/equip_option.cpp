/*
 * Registers the base option type, whose only described field is useDesc.
 */
#include "equipment/equip_option.h"

#include "engine/content/type.h"

namespace murko {

void equip_option::describe(Type<equip_option>& type) { type.field("useDesc", &equip_option::useDesc); }
ENGINE_COMPONENT(equip_option);

}  // namespace murko
