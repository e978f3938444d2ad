#pragma once

#include "engine/draw/lighting.h"
#include "engine/scene/component.h"

namespace engine {

/// Lights the models, not the sprites, of the cameras that see its layer. A camera that sees no directional
/// light has a key light of its own.
class Light final : public Component {
public:
    enum class Kind { directional, point };

    static void describe(Type<Light>& type);

    Kind kind = Kind::point;  ///< a directional light shines along its object's +z
    Color color;
    float intensity = 1;
    float range = 1.5f;  ///< at which a point light has faded out

private:
    void on_enable() override;
    void on_disable() override;
};

/// The three ambient colours, to read or to set. They outlast scene changes.
Ambient& ambient_light();

}  // namespace engine
