#include "units/control/playerControl.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/draw/camera.h"
#include "engine/draw/mesh.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/view.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "record/verse.h"
#include "run/events/incident.h"
#include "run/floor/block.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "run/pickups/hole.h"
#include "units/camera/heroCam.h"
#include "units/control/aimLine.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

using engine::GestureState;

constexpr float fullPull = 1.3f;
constexpr float leastFuel = 0.01f;
constexpr float turningPull = 0.05f;  // from here on the hero faces the shot
constexpr float degreesPerUnit = -40;
constexpr float maxAimZoom = 1.5f;
constexpr float markHeight = -0.05f;
constexpr float guideLengths[] = {7, 0.8f};
// World units. No model stands taller than this, so none is drawn farther from its place on the floor.
constexpr float tallestModel = 1;
// As wide as the hero's own trigger, which enters what it touches.
constexpr float heroFootprint = 0.09f;

engine::Input& input() { return engine::app().system<engine::Input>(); }

/// The system took the touch away, as when a call comes in: the player has not let go.
bool cancelled(const engine::Pointer& pointer) {
    return std::ranges::any_of(input().touches(), [&](const engine::Touch& touch) {
        return touch.id == pointer.id && touch.phase == engine::TouchPhase::cancelled;
    });
}

bool shotOpens(const Object& object, const hero& shooter) {
    const block* door = object.get<block>();
    return door && door->isDoor && !door->holdsHero() && !shooter.bl_aimMode;
}

/// What a walk is for: the map events, the way down and whatever lies about to be picked up.
bool walkedOnto(const Object& thing) {
    return thing.tag() == "item" || thing.get<hole>() || thing.get<incident>();
}

/// What the hero already touches. Its picture may be drawn over the floor or a thing beyond it, and a walk to
/// the thing itself would go nowhere and enter it again, so only a tap on its place on the floor means it.
std::vector<const Object*> underHero() {
    std::vector<const Object*> under;
    if (const Ref<hero> walker = hero::instance()) {
        for (const engine::Collider* near :
             engine::physics().overlap_circle(walker->position().xy(), heroFootprint, gameUtil::layer_item))
            under.push_back(&near->object());
    }
    return under;
}

/// How far along the ray it first meets the thing's models or upright pictures; infinity when it misses
/// them all, as it does anything that the fog hides.
float drawnAlong(const Object& thing, const engine::Ray& ray, const engine::View& view) {
    float nearest = INFINITY;
    for (const engine::Mesh* mesh : thing.get_all_below<engine::Mesh>()) {
        if (mesh->live()) nearest = std::min(nearest, mesh->distance_along(ray));
    }
    for (const engine::SpriteRenderer* picture : thing.get_all_below<engine::SpriteRenderer>()) {
        // Glows and beams are light around a thing, not the thing.
        if (picture->live() && picture->billboard && !picture->additive)
            nearest = std::min(nearest, picture->distance_along(ray, view));
    }
    return nearest;
}

}  // namespace

void playerControl::describe(Type<playerControl>& type) {
    type.field("fx_pointer", &playerControl::fx_pointer);
    type.field("aimLine", &playerControl::aimLine);
    type.field("inputCamera", &playerControl::inputCamera);
    type.field("minDist", &playerControl::minDist);
    type.field("guideLine_reflLayer", &playerControl::guideLine_reflLayer);
    type.field("guideLine_reflLayerPassEnemy", &playerControl::guideLine_reflLayerPassEnemy);
    type.field("camMode", &playerControl::camMode);
    type.field("canControlCam", &playerControl::canControlCam);
}
ENGINE_COMPONENT(playerControl);

void playerControl::on_create() {
    become_instance();
    fx_pointer->set_active(false);
}

void playerControl::on_start() {
    panGesture.min_touches = 2;
    panGesture.on_report = [this](GestureState state) {
        if (movesCamera(state)) heroCam::instance()->move(panGesture.delta());
    };
    scaleGesture.on_report = [this](GestureState state) {
        if (movesCamera(state)) heroCam::instance()->zoom(scaleGesture.scale_multiplier());
    };
    longPressGesture.threshold_units =
        static_cast<float>(engine::app().device().screen_size.x) * 0.025f / 720;
    longPressGesture.on_report = [this](GestureState state) { longPressed(state); };
    tapGesture.on_report = [this](GestureState state) { tapped(state); };

    input().add(panGesture);
    input().add(scaleGesture);
    input().add(longPressGesture);
    input().add(tapGesture);
}

// A left scene is freed in the frames after it, and its gestures must not go on steering a camera that is
// gone.
void playerControl::on_destroy() {
    for (engine::Gesture* gesture :
         std::initializer_list<engine::Gesture*>{&panGesture, &scaleGesture, &longPressGesture, &tapGesture})
        input().remove(*gesture);
}

bool playerControl::movesCamera(GestureState state) const {
    return state == GestureState::executing && canControlCam;
}

void playerControl::longPressed(GestureState state) {
    if (state == GestureState::began) endDrag();
    if (movesCamera(state)) heroCam::instance()->move(longPressGesture.delta());
}

void playerControl::tapped(GestureState state) {
    OnTap.raise();
    const Ref<hero> walker = hero::instance();
    if (state != GestureState::ended || !walker) return;
    if (!walker->canControl()) {
        if (walker->bl_targetMove && walker->m_canControl) walker->endTargetMove();
        return;
    }
    walker->startTargetMove(tapTarget(input().pointer_position()));
}

Vec2 playerControl::tapTarget(Vec2 pixels) const {
    const heroCam& rig = *heroCam::instance();
    const Vec2 floor = rig.floorAt(pixels);
    const engine::View view = rig.cam->view();
    const engine::Ray ray = view.ray_through(pixels);
    const std::vector<const Object*> touched = underHero();
    const Object* aimed = nullptr;
    float nearest = INFINITY;
    for (const engine::Collider* near :
         engine::physics().overlap_circle(floor, tallestModel, gameUtil::layer_item)) {
        const Object& thing = near->object();
        const bool aimable = walkedOnto(thing) && !std::ranges::count(touched, &thing);
        const float along = aimable ? drawnAlong(thing, ray, view) : INFINITY;
        if (along < nearest) {
            nearest = along;
            aimed = &thing;
        }
    }
    if (aimed) return aimed->position().xy();
    // A tap on its shadow: the walk stops short of the point tapped, which might leave the thing untouched.
    for (const engine::Collider* under :
         engine::physics().overlap_circle(floor, 0.001f, gameUtil::layer_item)) {
        if (walkedOnto(under->object())) return under->object().position().xy();
    }
    return floor;
}

void playerControl::set_fx_pointer(Vec2 point) {
    fx_pointer->set_position({point, markHeight});
    fx_pointer->set_active(false);
    fx_pointer->set_active(true);
}

Vec2 playerControl::worldMousePoint() const {
    return inputCamera->screen_to_world(input().pointer_position()).xy();
}

void playerControl::on_pointer_down(const engine::Pointer&) {
    if (!hero::instance() || !hero::instance()->canControl()) return;
    startDragPos = worldMousePoint();
    startDragAngle = heroCam::instance()->heading();
    // Or a release before the next aim would fire the previous pull's shot.
    shotMode = en_mode::cancel;
    bl_dragHero = true;
}

void playerControl::on_pointer_up(const engine::Pointer& pointer) {
    const bool shoots =
        bl_dragHero && shotMode == en_mode::move && !cancelled(pointer) && hero::instance()->canControl();
    endDrag();
    if (shoots) hero::instance()->startShot(shotDir, dragFuel);
}

void playerControl::endDrag() {
    if (!std::exchange(bl_dragHero, false)) return;
    heroCam::instance()->subZoom = 0;
    heroCam::instance()->resetSubPos();
}

void playerControl::on_frame() {
    if (!input().has_mouse() && input().touches().size() != 1) endDrag();
    aimLine->visible(bl_dragHero);
    if (bl_dragHero) aim(*hero::instance());
}

void playerControl::aim(hero& shooter) {
    heroCam& rig = *heroCam::instance();
    const Vec2 pull = startDragPos - worldMousePoint();
    const bool fromAbove = camMode == en_camMode::top;
    if (!fromAbove) rig.set_heading(startDragAngle + pull.x * degreesPerUnit);
    const float dragAngle = rig.heading() + (fromAbove ? gameUtil::AngleTo({}, pull) : 90);
    shotDir = verse::DegreeToVector2(dragAngle);

    const float maxDist = shooter.buff_moveDist * fullPull;
    const float pulled = fromAbove ? length(pull) : std::max(0.0f, pull.y);
    const float dist = std::min(pulled, maxDist);

    const bool shoots = pulled > maxDist || pulled >= minDist;
    shotMode = shoots ? en_mode::move : en_mode::cancel;
    // A shot without fuel would never end the turn.
    dragFuel = std::max(dist / fullPull, leastFuel);

    aimLine->setMode(shoots);
    aimLine->setup(shooter.position().xy(), dragAngle, dist);
    const float clearAhead = shoots ? drawGuide(shooter) : 0;
    if (fromAbove) {
        rig.subZoom = std::min(0.5f * length(pull), maxAimZoom);
        rig.setSubPos(clearAhead >= 1 ? pull * 0.5f : Vec2{});
    }
    if (dist > turningPull) shooter.headTo(dragAngle);
}

float playerControl::drawGuide(const hero& shooter) {
    const LayerMask layers = shooter.canPassEnemy ? guideLine_reflLayerPassEnemy : guideLine_reflLayer;
    Vec2 from = shooter.position().xy();
    Vec2 dragDir = shotDir;
    float clearAhead = 0;
    for (bool first = true; const float reach : guideLengths) {
        const engine::Hit hit =
            engine::physics().circle_cast(from + dragDir * 0.02f, hero::radius, dragDir, reach, layers);
        const Vec2 to = hit ? hit.centroid : from + dragDir * reach;
        gameUtil::DrawLine(from, to, markHeight, 0.02f, Color::white.with_alpha(0.3f), 0.02f);
        if (!hit) break;
        if (std::exchange(first, false)) {
            hit.object->send("aimedInfo");
            clearAhead = distance(from, hit.point);
        }
        if (shotOpens(*hit.object, shooter)) break;
        from = to;
        dragDir = reflect(dragDir, hit.normal);
    }
    return clearAhead;
}

}  // namespace murko
