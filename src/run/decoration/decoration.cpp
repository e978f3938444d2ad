/*
 * Varies the look of placed objects and sets the ambient light. The components work through engine
 * hooks: random turns and the choice of a model happen in on_create, while particle scaling and
 * the fixed light wait for on_start. The describe functions give the engine the names of the
 * fields and operations. Both light components go through core::setEnvLit, so they act on one
 * shared setting and the later call replaces the earlier.
 */
#include "run/decoration/decoration.h"

#include <algorithm>
#include <array>

#include "engine/content/type.h"
#include "engine/draw/geometry.h"
#include "engine/draw/light.h"
#include "engine/draw/mesh.h"
#include "engine/draw/particle_system.h"
#include "record/core.h"
#include "record/verse.h"

namespace murko {
namespace {

/// Nothing unless every colour has its three numbers.
std::optional<std::vector<Color>> parseColors(std::string_view text) {
    std::vector<Color> colors;
    // The double slash is split first, so that each piece holds a single colour and the single
    // slashes left in it part its channels.
    for (const std::string& piece : engine::split(text, "//")) {
        std::vector<float> channels;
        for (const std::string& channel : engine::split(piece, "/")) {
            const auto number = engine::parse_number(engine::trimmed(channel));
            // One unreadable channel rejects the whole text, not just its own colour.
            if (!number) return std::nullopt;
            channels.push_back(static_cast<float>(*number));
        }
        // Channels after the third must still be numbers, but are otherwise ignored.
        if (channels.size() < 3) return std::nullopt;
        colors.push_back({channels[0], channels[1], channels[2]});
    }
    return colors;
}

/// The turn of a quarter `quarters` times about z. A floor turns some hundreds of tiles so as it is built,
/// and these four are the very rotations that composing the angles gives each time.
const Quat& quarterTurn(int quarters) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Entry i holds a turn of 90 * i degrees.
    static const std::array<Quat, 4> turns = [] {
        std::array<Quat, 4> made;
        for (size_t i = 0; i < made.size(); ++i)
            made[i] = Quat::from_euler({0, 0, 90 * static_cast<float>(i)});
        return made;
    }();
    // Takes 0 to 3; at() throws for anything else, a negative number included, because the cast
    // makes that huge.
    return turns.at(static_cast<size_t>(quarters));
}

}  // namespace

void psAmountScaler::describe(Type<psAmountScaler>& type) {
    type.field("scaleRefParent", &psAmountScaler::scaleRefParent);
}
ENGINE_COMPONENT(psAmountScaler);

// The factor is read once, so a later change of the parent's scale has no effect. Both
// scaleRefParent and a particle system on this object are required.
void psAmountScaler::on_start() {
    const float factor = scaleRefParent->local_scale().x;
    engine::ParticleSystem& ps = *get<engine::ParticleSystem>();
    ps.rate_over_time *= factor;
    ps.rate_over_distance *= factor;
    ps.shape_scale *= factor;
    for (engine::Burst& burst : ps.bursts) {
        // Cycles are whole numbers and only grow: 2 cycles at factor 2.5 become 5. Below 1 the
        // count stays and the probability shrinks instead, so factor 0.5 lets each burst happen
        // half the time.
        if (factor > 1) burst.cycles = engine::round_to_int(factor * static_cast<float>(burst.cycles));
        // Replaces the probability the burst had before, with 1 for any factor from 1 up.
        burst.probability = std::min(factor, 1.0f);
    }
}

void randomRotationStart::describe(Type<randomRotationStart>& type) {
    type.field("bl_local", &randomRotationStart::bl_local);
    type.field("v0", &randomRotationStart::v0);
    type.field("v1", &randomRotationStart::v1);
}
ENGINE_COMPONENT(randomRotationStart);

void randomRotationStart::on_create() {
    engine::Random& random = engine::rng();
    // Each axis is drawn on its own; equal bounds keep that axis fixed.
    const Vec3 angles{random.real(v0.x, v1.x), random.real(v0.y, v1.y), random.real(v0.z, v1.z)};
    if (bl_local) {
        object().set_local_euler(angles);
    } else {
        object().set_euler(angles);
    }
}

void randomSkin::describe(Type<randomSkin>& type) {
    type.field("ar_skin", &randomSkin::ar_skin);
    type.field("ar_skinShapes", &randomSkin::ar_skinShapes);
    type.field("skinMesh", &randomSkin::skinMesh);
    type.field("ar_skinChance", &randomSkin::ar_skinChance);
    type.field("randomHorizonAngle", &randomSkin::randomHorizonAngle);
    type.field("random90HorizonAngle", &randomSkin::random90HorizonAngle);
}
ENGINE_COMPONENT(randomSkin);

void randomSkin::on_create() {
    if (!ar_skin.empty() || !ar_skinShapes.empty()) {
        // A draw past the last weight, which rounding allows, keeps none.
        const auto kept = static_cast<size_t>(verse::randomWeightIndex(ar_skinChance));
        // Without a choice, -1 has become the largest size_t, which matches no index, so every
        // model is destroyed and the mesh is left without a shape.
        for (size_t i = ar_skin.size(); i-- > 0;) {
            if (i != kept && ar_skin[i]) ar_skin[i]->destroy();
        }
        if (skinMesh)
            skinMesh->shapes = kept < ar_skinShapes.size() ? ar_skinShapes[kept] : Asset<engine::Geometry>();
    }
    if (randomHorizonAngle) object().set_local_euler({0, 0, engine::rng().real(0, 360)});
    // The bound 4 is excluded, which matches the four turns of quarterTurn. This sets the whole
    // local rotation, so with both flags on it replaces the free angle drawn above.
    if (random90HorizonAngle) object().set_local_rotation(quarterTurn(engine::rng().integer(0, 4)));
}

void envLitChanger::describe(Type<envLitChanger>& type) {
    type.operation("setEnvLit", &envLitChanger::setEnvLit);
}
ENGINE_COMPONENT(envLitChanger);

void envLitChanger::setEnvLit(const std::string& text) {
    // Text that cannot be parsed counts as no colours at all.
    const std::vector<Color> given = parseColors(text).value_or(std::vector<Color>{});
    const engine::Ambient& present = engine::ambient_light();
    // Starts from the present light, so that colours missing from the text stay as they are. A
    // text with one colour changes the sky and keeps equator and ground.
    core::EnvLit colors{present.sky, present.equator, present.ground};
    std::copy_n(given.begin(), std::min(given.size(), colors.size()), colors.begin());
    core::setEnvLit(colors);
    // Reported after the light is set: a short text still takes effect as far as it goes.
    if (given.size() < colors.size()) engine::log_error("error");
}

void envLitChanger::on_disable() {
    // Runs even if setEnvLit was never called, and is skipped when core no longer exists.
    if (core::instance()) core::setEnvLit();
}

void envLitWhenStart::describe(Type<envLitWhenStart>& type) {
    type.field("ar_color", &envLitWhenStart::ar_color);
}
ENGINE_COMPONENT(envLitWhenStart);

// Unlike envLitChanger, this component does not undo its light when it is disabled.
void envLitWhenStart::on_start() { core::setEnvLit(ar_color); }

}  // namespace murko
