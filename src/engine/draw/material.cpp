/*
 * Ties each field of a material to a name in its type description; nothing here draws or checks
 * values.
 */
#include "engine/draw/material.h"

#include "engine/content/type.h"

namespace engine {

void Material::describe(Type<Material>& type) {
    type.field("tint", &Material::tint);
    type.field("emissive", &Material::emissive);
    type.field("flash", &Material::flash);
    type.field("unlit", &Material::unlit);
    type.field("additive", &Material::additive);
}

}  // namespace engine
