/*
 * Registers the sorting fields and keeps each drawable in `Drawing`'s list while it is enabled,
 * which is where cameras find it.
 */
#include "engine/draw/drawable.h"

#include "engine/content/type.h"
#include "engine/draw/drawing.h"

namespace engine {

void Drawable::describe(Type<Drawable>& type) {
    type.field("sorting_layer", &Drawable::sorting_layer);
    type.field("sorting_order", &Drawable::sorting_order);
}

void Drawable::on_enable() { app().system<Drawing>().add(*this); }

void Drawable::on_disable() { app().system<Drawing>().remove(*this); }

}  // namespace engine
