/*
 * Finds UI objects by path under one root and shows, hides or messages them, and plays two effects
 * there. Path calls go through `getGbj`, which does the logging, so the callers need only skip a
 * null result. The point marker is a single reused object with a hide timer, while a coin flight
 * creates its pieces and each destroys itself on arrival.
 */
#include "ui/common/ui_manager.h"

#include "engine/anim/tween.h"
#include "engine/content/type.h"
#include "engine/draw/camera.h"
#include "engine/scene/application.h"

namespace murko {

void ui_manager::describe(Type<ui_manager>& type) {
    type.field("cam", &ui_manager::cam);
    type.field("pre_ef_uiGetCoinDestroy", &ui_manager::pre_ef_uiGetCoinDestroy);
    type.field("ef_uiGetCoin_destroyTime", &ui_manager::ef_uiGetCoin_destroyTime);
    type.field("gbj_ef_point", &ui_manager::gbj_ef_point);
    type.field("ef_point_hideTime", &ui_manager::ef_point_hideTime);
    type.operation("open", &ui_manager::openBound);
    type.operation("close", &ui_manager::closeBound);
}
ENGINE_COMPONENT(ui_manager);

void ui_manager::on_create() {
    become_instance();
    if (gbj_ef_point) gbj_ef_point->set_active(false);
}

Object* ui_manager::getGbj(std::string_view path) {
    Object* found = box_ui() ? box_ui()->find(path) : nullptr;
    if (!found) engine::log_error("no UI object at '" + std::string(path) + "'");
    return found;
}

void ui_manager::control(std::string_view path, bool bl_active) {
    if (Object* found = getGbj(path)) found->set_active(bl_active);
}

bool ui_manager::isOpen(std::string_view path) {
    const Object* found = getGbj(path);
    return found && found->active();
}

void ui_manager::control_sendMessage(std::string_view path, std::string_view func) {
    if (Object* found = getGbj(path)) found->send(func);
}

void ui_manager::control_Broadcast(std::string_view path, std::string_view func) {
    if (Object* found = getGbj(path)) found->broadcast(func);
}

void ui_manager::ef_point(Vec3 pos) {
    ui_manager& root = *instance();
    // Stops the previous countdown, which would hide the new marker too early. With 1.5 seconds to
    // hide, a marker shown at 0 and again at 1 would vanish at 1.5, after half a second.
    root.cor_efPoint.stop();
    root.gbj_ef_point->set_position(pos);
    // Off and on again restarts its animation.
    root.gbj_ef_point->set_active(false);
    root.gbj_ef_point->set_active(true);
    root.cor_efPoint = root.start(root.co_efPoint());
}

Routine ui_manager::co_efPoint() {
    co_await engine::seconds(ef_point_hideTime);
    gbj_ef_point->set_active(false);
}

void ui_manager::flyCoinsOut(Template pre, int count) {
    const Vec2 screen = to_vec2(engine::app().device().screen_size);
    // On a screen of 1080 by 1920 the target is the point (540, -192), centred and a tenth of the
    // height beyond the edge.
    ef_uiGetCoin(std::move(pre), {}, cam->screen_to_world({0.5f * screen.x, -0.1f * screen.y, 0}), count);
}

void ui_manager::ef_uiGetCoin(Template pre, Vec3 spos, Vec3 tpos, int count) {
    ef_uiGetCoin_destroyCount = 0;
    // Both ends get the same depth, taken from the root, so the z of `spos` and `tpos` is ignored.
    const float plane = position().z - 1;
    start(co_uiGetCoin(std::move(pre), {spos.xy(), plane}, {tpos.xy(), plane}, count));
}

Routine ui_manager::co_uiGetCoin(Template pre, Vec3 from, Vec3 to, int count) {
    for (int i = 0; i < count; ++i) {
        flyCoin(pre, from, to);
        // Waits a frame after about half the pieces, so ten of them leave in small irregular
        // groups over roughly five frames.
        if (engine::rng().value() < 0.5f) co_await engine::end_of_frame();
    }
}

void ui_manager::flyCoin(const Template& pre, Vec3 from, Vec3 to) {
    engine::Random& rng = engine::rng();
    Object& coin = engine::instantiate(pre, &object());
    coin.set_local_scale(Vec3::all(rng.real(0.8f, 1)));
    coin.set_position(from);
    // Pieces spread up to 2 units around the start but gather within 0.1 of the target.
    const Vec3 scattered = from + Vec3(rng.in_unit_circle() * 2);
    const Vec3 goal = to + Vec3(rng.in_unit_circle() * 0.1f);

    // The callbacks run after this function has returned. They refer to the coin object itself,
    // not to a local, and `gather` carries its own copy of `arrive`.
    const auto arrive = [this, &coin] {
        coin.destroy();
        ++ef_uiGetCoin_destroyCount;
    };
    const auto gather = [&coin, goal, arrive] {
        engine::tween_position(coin, goal, 0.5f)
            .ease(engine::Ease::in_cubic)
            .delay(engine::rng().real(0.15f, 0.45f))
            .on_complete(coin, arrive);
    };
    // A piece takes 0.3 seconds to scatter, waits 0.15 to 0.45 and flies for 0.5, so it arrives
    // 0.95 to 1.25 seconds after it was created.
    engine::tween_position(coin, scattered, 0.3f).ease(engine::Ease::out_cubic).on_complete(coin, gather);
}

}  // namespace murko
