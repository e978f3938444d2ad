#pragma once

#include "engine/base/math.h"

namespace engine {

template <class T>
class Type;

/// A look laid over the colours of a model's shapes.
struct Material {
    static void describe(Type<Material>& type);

    Color tint;                  ///< multiplies every colour; alpha below 1 makes the model see-through
    Color emissive;              ///< multiplies the emissive shapes alone: a door's runes, a monster's eyes
    Color flash = Color::clear;  ///< covers the lit model, by its alpha
    bool unlit = false;
    bool additive = false;

    bool opaque() const { return tint.a >= 1 && !additive; }
    bool operator==(const Material&) const = default;
};

}  // namespace engine
