/*
 * Emits particles over a run and draws them as quads or models. Each late frame advances a clock,
 * erases the expired and spawns what the rates and bursts owe. A particle stores only its launch
 * and birth time; its place is computed from its age when drawn, so nothing is moved step by step.
 * The clock runs on after emission stops, letting the remaining particles live out their lives.
 */
#include "engine/draw/particle_system.h"

#include "engine/base/numbers.h"
#include "engine/content/type.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/drawing.h"
#include "engine/draw/geometry.h"
#include "engine/draw/material.h"
#include "engine/draw/view.h"

namespace engine {
namespace {

constexpr int most_particles = 500;
constexpr float shortest_run = 0.01f;

Random& cosmetic_rng() { return app().system<Drawing>().cosmetic_rng(); }

}  // namespace

void ParticleSystem::describe(Type<ParticleSystem>& type) {
    type.base<Drawable>();
    type.field("duration", &ParticleSystem::duration);
    type.field("loop", &ParticleSystem::loop);
    type.field("delay", &ParticleSystem::delay);
    type.field("prewarm", &ParticleSystem::prewarm);
    type.field("play_on_enable", &ParticleSystem::play_on_enable);
    type.field("real_time", &ParticleSystem::real_time);
    type.field("rate_over_time", &ParticleSystem::rate_over_time);
    type.field("rate_over_distance", &ParticleSystem::rate_over_distance);
    type.field("bursts", &ParticleSystem::bursts);
    type.field("shape", &ParticleSystem::shape);
    type.field("radius", &ParticleSystem::radius);
    type.field("angle", &ParticleSystem::angle);
    type.field("direction", &ParticleSystem::direction);
    type.field("shape_scale", &ParticleSystem::shape_scale);
    type.field("inherit_scale", &ParticleSystem::inherit_scale);
    type.field("local_space", &ParticleSystem::local_space);
    type.field("life", &ParticleSystem::life);
    type.field("speed", &ParticleSystem::speed);
    type.field("size", &ParticleSystem::size);
    type.field("rotation", &ParticleSystem::rotation);
    type.field("spin", &ParticleSystem::spin);
    type.field("start_color", &ParticleSystem::start_color);
    type.field("other_color", &ParticleSystem::other_color);
    type.field("size_over_life", &ParticleSystem::size_over_life);
    type.field("color_over_life", &ParticleSystem::color_over_life);
    type.field("alpha_over_life", &ParticleSystem::alpha_over_life);
    type.field("drift", &ParticleSystem::drift);
    type.field("drag", &ParticleSystem::drag);
    type.field("gravity", &ParticleSystem::gravity);
    type.field("force", &ParticleSystem::force);
    type.field("orbit", &ParticleSystem::orbit);
    type.field("bounce", &ParticleSystem::bounce);
    type.field("sprite", &ParticleSystem::sprite);
    type.field("shapes", &ParticleSystem::shapes);
    type.field("facing", &ParticleSystem::facing);
    type.field("stretch", &ParticleSystem::stretch);
    type.field("additive", &ParticleSystem::additive);
    type.operation("play", &ParticleSystem::play);
    type.operation("stop", &ParticleSystem::stop);
}
ENGINE_COMPONENT(ParticleSystem);

void ParticleSystem::play() {
    _playing = true;
    // A negative run time is the delay still to wait. Particles already in the air are left alone.
    _run_time = -delay;
    _owed = 0;
    // Without a last position the first step counts no distance, so a move made before playing
    // emits nothing.
    _last_position.reset();
    _warm_up = prewarm;
}

void ParticleSystem::emit(int count) {
    const Space here = space();
    for (int i = 0; i < std::min(count, most_particles); ++i) spawn(here, 0);
}

void ParticleSystem::on_enable() {
    Drawable::on_enable();
    if (play_on_enable) play();
}

void ParticleSystem::on_disable() {
    Drawable::on_disable();
    stop();
    clear();
}

// Nothing is emitted before this step, so whoever creates an effect can still place and colour it.
void ParticleSystem::on_late_frame() {
    // One step covers the delay and the longest life. With a delay of 1, lives up to 2 and a
    // looping rate of 10 a second, it spawns 20 particles aged 0 to 1.9. The exchange makes this
    // happen once for each play.
    if (std::exchange(_warm_up, false)) advance(delay + life.high);
    advance(real_time ? time().real_delta : time().delta);
}

ParticleSystem::Space ParticleSystem::space() const {
    return {position(), object().rotation(), inherit_scale ? object().world_scale() : object().local_scale()};
}

void ParticleSystem::advance(float delta) {
    _clock += delta;
    std::erase_if(_particles, [&](const Particle& p) { return _clock - p.born >= p.life; });
    if (!_playing) return;

    // Time spent in the delay is cut off: a step of 0.6 from -0.5 emits for 0.1 only.
    const float from = std::max(_run_time, 0.0f);
    _run_time += delta;
    const float to = loop ? _run_time : std::min(_run_time, duration);
    const Vec3 came_from = _last_position.value_or(position());
    _last_position = position();
    if (to > from) {
        // The fraction left over carries to later frames. At 10 a second and 0.016 seconds a
        // frame, 0.16 is owed each time; the seventh frame reaches 1.12, spawns one and keeps
        // 0.12.
        _owed += rate_over_time * (to - from) + rate_over_distance * distance(came_from, position());
        const int count = std::min(floor_to_int(_owed), most_particles);
        _owed -= std::floor(_owed);
        // Spread over the frame's time and way, so that a fast emitter leaves no clumps.
        for (int i = 0; i < count; ++i) {
            // For four particles this gives 0.75, 0.5, 0.25 and 0, the share of the step by which
            // each is older. Only the position is taken back along the way; rotation and scale are
            // the present ones.
            const float back = static_cast<float>(count - 1 - i) / static_cast<float>(count);
            Space then = space();
            then.position = lerp(then.position, came_from, back);
            spawn(then, back * (to - from));
        }
        if (!bursts.empty()) emit(bursts_due(from, to));
    }
    _playing = loop || _run_time < duration;
    // Wraps only after the bursts are counted, since they need the end of the step unwrapped. The
    // least run keeps a duration of 0 from dividing by zero.
    if (loop && _run_time > 0) _run_time = std::fmod(_run_time, std::max(duration, shortest_run));
}

int ParticleSystem::bursts_due(float from, float to) {
    const float run = std::max(duration, shortest_run);
    // A looping step may cross the end of the run. With a duration of 2, a step from 1.9 to 2.3
    // counts 1.9 to 2, then 0 to 0.3.
    const int due = particles_due(bursts, from, std::min(to, run), cosmetic_rng());
    return to > run ? due + particles_due(bursts, 0, std::fmod(to, run), cosmetic_rng()) : due;
}

void ParticleSystem::spawn(const Space& from, float age) {
    if (particle_count() >= most_particles) return;
    Random& chance = cosmetic_rng();
    Launch launch = launch_from(shape, radius, angle, direction, chance);
    launch.position = launch.position * shape_scale;
    // The braces evaluate from left to right, so the order of these draws fixes which random
    // number each property gets. Without another colour the blend has equal ends, yet still uses
    // up a number.
    _particles.push_back({from, launch, _clock - age, life.draw(chance), speed.draw(chance),
                          size.draw(chance), rotation.draw(chance), spin.draw(chance),
                          lerp(start_color, other_color.value_or(start_color), chance.value())});
}

Vec3 ParticleSystem::position_of(const Particle& particle, const Space& in, float age) const {
    // Speed decays exponentially under drag, so the way covered nears speed / drag: with drag 2,
    // one second carries 0.43 of the speed rather than all of it.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const Vec3 velocity = particle.launch.heading * particle.speed;
    Vec3 local = particle.launch.position + velocity * coasted + drift * age;
    if (orbit != 0) local = Quat::from_axis(normalized(direction), orbit * age) * local;

    const auto placed = [&](Vec3 offset) { return in.rotation * (offset * in.scale); };
    const float unit = std::abs(in.scale.x);
    // Force and gravity act along the world's axes, scaled but not turned with the emitter.
    // Gravity 10 at scale 1 adds 20 to z after 2 seconds.
    Vec3 world = in.position + placed(local) + (force + Vec3{0, 0, gravity}) * (unit * age * age / 2);
    if (bounce && gravity * unit > 0) {
        // A bounce works the height out anew from the launch alone, replacing the z found above.
        const float start = in.position.z + placed(particle.launch.position).z;
        world.z = bouncing_height(start, placed(velocity).z, gravity * unit, *bounce, age) -
                  particle.size * unit / 4;
    }
    return world;
}

void ParticleSystem::draw(DrawList& list) {
    if (_particles.empty()) return;
    const Space here = space();
    for (const Particle& particle : _particles)
        draw_particle(list, particle, local_space ? here : particle.space);
}

void ParticleSystem::draw_particle(DrawList& list, const Particle& particle, const Space& in) const {
    const auto age = static_cast<float>(_clock - particle.born);
    // A particle spawned with a head start may already have outlived its life, and stays in the
    // list until the next step.
    if (age >= particle.life) return;
    const float t = age / particle.life;
    const Vec3 at = position_of(particle, in, age);
    const float side = particle.size * sample(size_over_life, t, 1.0f) * std::abs(in.scale.x);
    const float turn = particle.rotation + particle.spin * age;
    Color color = particle.color * sample(color_over_life, t, Color::white);
    if (shapes) {
        // The heading sets the starting angles, so that pieces launched in different directions do
        // not tumble alike.
        const Quat tumble = Quat::from_euler(Vec3{turn, turn * 0.7f, 0} + particle.launch.heading * 180);
        list.model(*shapes, Mat4::from_pose(at, tumble, Vec3::all(side)),
                   {.tint = color, .additive = additive});
        return;
    }
    color.a *= sample(alpha_over_life, t, 1.0f);

    const View& view = list.view();
    Vec2 across = rotated({1, 0}, turn);
    float extra_length = 0;
    if (facing == Facing::velocity) {
        constexpr float instant = 0.01f;
        // Measured from two places a hundredth of a second apart, so it takes in drag, orbit,
        // gravity and bounces.
        const Vec3 velocity = (position_of(particle, in, age + instant) - at) / instant;
        const Vec2 seen{dot(velocity, view.right), dot(velocity, view.up)};
        extra_length = length(seen) * stretch;
        // Motion straight along the view has no direction on screen, and the particle then keeps
        // its own turn.
        if (normalized(seen) != Vec2{}) across = normalized(seen);
    }
    const Vec3 right = facing == Facing::flat ? in.rotation * Vec3{1, 0, 0} : view.right;
    const Vec3 up = facing == Facing::flat ? in.rotation * Vec3{0, 1, 0} : view.up;
    // Half extents, with the stretch along x only: a side of 1 and an extra length of 0.5 reach
    // 0.75 along x and 0.5 along y from the centre.
    const Vec3 x = (right * across.x + up * across.y) * ((side + extra_length) / 2);
    const Vec3 y = (up * across.x - right * across.y) * (side / 2);
    const UvRect uv = sprite ? sprite->uv : UvRect{};
    list.quad({.texture = sprite ? sprite->texture.get() : nullptr, .additive = additive, .depth_test = true},
              {{{at - x - y, uv.bottom_left, color},
                {at + x - y, uv.at({1, 0}), color},
                {at + x + y, uv.top_right, color},
                {at - x + y, uv.at({0, 1}), color}}});
}

}  // namespace engine
