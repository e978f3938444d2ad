#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace engine {

template <class T>
struct Codec;
template <class T>
class Type;
class Reader;
class Value;
class Writer;

/// A number drawn between two bounds. Written as `[low, high]` or as one number.
struct Spread {
    float low = 0;
    float high = 0;

    float draw(Random& random) const { return random.real(low, high); }
};

template <>
struct Codec<Spread> {
    static void read(const Value& from, Spread& to, Reader& reader);
    static Value write(const Spread& from, Writer& writer);
};

/// Particles thrown out all at once, `time` seconds into each run of the system.
struct Burst {
    static void describe(Type<Burst>& type);

    float time = 0;
    int count = 10;
    int cycles = 1;         ///< how often it fires; 0 is for as long as the run lasts
    float interval = 0.1f;  ///< seconds between cycles
    float probability = 1;  ///< of each cycle
};

/// How many particles the bursts release from `from` up to, but not at, `to` seconds into a run.
int particles_due(const std::vector<Burst>& bursts, float from, float to, Random& random);

enum class EmitterShape {
    sphere,  ///< from inside it, outward
    dome,    ///< the half of a sphere that lies toward `direction`
    cone,    ///< from a disc, within `angle` of `direction`
    disc,    ///< from a disc across `direction`, outward in its plane
    ring,    ///< the same from the disc's rim
    box,     ///< from inside a box of side 1, along `direction`
};

/// Where a particle starts and which way it leaves, in the emitter's space.
struct Launch {
    Vec3 position;
    Vec3 heading;
};

Launch launch_from(EmitterShape shape, float radius, float angle, Vec3 direction, Random& random);

/// The value `t` (0..1) of the way through evenly spaced keys; `none` without keys.
template <class T>
T sample(const std::vector<T>& keys, float t, T none) {
    if (keys.empty()) return none;
    const float at = clamp01(t) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<size_t>(at);
    return before + 1 < keys.size() ? lerp(keys[before], keys[before + 1], at - static_cast<float>(before))
                                    : keys.back();
}

/// How far along +z a body is after `time`, falling from `z` at `speed` onto the floor z = 0. Each
/// bounce keeps `bounce` of its speed.
float bouncing_height(float z, float speed, float gravity, float bounce, float time);

}  // namespace engine
