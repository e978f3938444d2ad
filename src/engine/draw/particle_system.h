#pragma once

#include <optional>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/emitter.h"
#include "engine/draw/sprite.h"

namespace engine {

class Geometry;

/// Sparks, smoke and chips. Lengths and speeds are in the object's own units, and times in seconds.
///
/// A particle's whole flight follows from how it was launched, so nothing is stepped: one that no camera
/// draws costs only its birth.
class ParticleSystem final : public Drawable {
public:
    enum class Facing {
        camera,
        flat,      ///< in the object's xy plane: on the floor
        velocity,  ///< the picture's right points the way it flies, drawn out by `stretch`
    };

    static void describe(Type<ParticleSystem>& type);

    ParticleSystem() { sorting_layer = SortingLayer::effect; }

    float duration = 1;  ///< of one run
    bool loop = false;
    float delay = 0;
    bool prewarm = false;  ///< starts as if it had long been running
    bool play_on_enable = true;
    bool real_time = false;  ///< ignores the time scale

    float rate_over_time = 0;
    float rate_over_distance = 0;  ///< for each world unit that the object moves
    std::vector<Burst> bursts;

    EmitterShape shape = EmitterShape::sphere;
    float radius = 0;
    float angle = 25;
    Vec3 direction{0, 0, -1};
    Vec3 shape_scale{1, 1, 1};
    bool inherit_scale = true;  ///< false ignores the scale of the objects above
    bool local_space = false;   ///< true makes the particles move with the object

    Spread life{1, 1};
    Spread speed;
    Spread size{0.1f, 0.1f};
    Spread rotation;  ///< degrees
    Spread spin;      ///< degrees a second
    Color start_color;
    std::optional<Color> other_color;  ///< each particle is somewhere between the two
    /// Evenly spaced keys, which multiply the starting value.
    std::vector<float> size_over_life;
    std::vector<Color> color_over_life;
    std::vector<float> alpha_over_life{1, 1, 0};  ///< pictures only: chips shrink instead

    Vec3 drift;         ///< a steady velocity
    float drag = 0;     ///< the launch speed decays at this rate
    float gravity = 0;  ///< along +z
    Vec3 force;         ///< any other acceleration
    float orbit = 0;    ///< degrees a second about `direction`
    std::optional<float>
        bounce;  ///< set, falling particles land on the floor and keep this share of their speed

    Asset<Sprite> sprite;    ///< without one, a plain square
    Asset<Geometry> shapes;  ///< set, particles are tumbling lit copies of these, scaled by their size
    Facing facing = Facing::camera;
    float stretch = 0.05f;  ///< seconds of flight added to the length
    bool additive = false;

    /// Starts a run; particles already flying go on.
    void play();
    /// Stops emitting.
    void stop() { _playing = false; }
    void clear() { _particles.clear(); }
    void emit(int count);
    bool playing() const { return _playing; }
    int particle_count() const { return static_cast<int>(_particles.size()); }

    void draw(DrawList& list) override;

private:
    /// The emitter's place at a particle's birth.
    struct Space {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Particle {
        Space space;
        Launch launch;
        double born;
        float life, speed, size, rotation, spin;
        Color color;
    };

    void on_enable() override;
    void on_disable() override;
    void on_late_frame() override;

    Space space() const;
    void advance(float delta);
    int bursts_due(float from, float to);
    void spawn(const Space& from, float age);
    Vec3 position_of(const Particle& particle, const Space& in, float age) const;
    void draw_particle(DrawList& list, const Particle& particle, const Space& in) const;

    std::vector<Particle> _particles;
    double _clock = 0;
    float _run_time = 0;  ///< negative during the delay
    float _owed = 0;      ///< the part of a particle that the rates have earned
    std::optional<Vec3> _last_position;
    bool _playing = false;
    bool _warm_up = false;
};

}  // namespace engine
