/*
 * Registers a light's fields and keeps it in `Drawing`'s list while it is enabled, where
 * `lighting_for` picks it up for each camera whose layers include it.
 */
#include "engine/draw/light.h"

#include "engine/content/type.h"
#include "engine/draw/drawing.h"

namespace engine {

void Light::describe(Type<Light>& type) {
    type.field("kind", &Light::kind);
    type.field("color", &Light::color);
    type.field("intensity", &Light::intensity);
    type.field("range", &Light::range);
}
ENGINE_COMPONENT(Light);

void Light::on_enable() { app().system<Drawing>()._lights.push_back(this); }

void Light::on_disable() { std::erase(app().system<Drawing>()._lights, this); }

Ambient& ambient_light() { return app().system<Drawing>().ambient; }

}  // namespace engine
