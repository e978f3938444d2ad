#pragma once

#include "record/common.h"

namespace murko {

/// The scene's UI root. Screens are reached by path: child names from the root down, joined by '/'.
/// Hidden objects are found too. A path that leads nowhere is logged as an error and does nothing.
class ui_manager : public Component, public single<ui_manager> {
public:
    static void describe(Type<ui_manager>& type);

    Ref<engine::Camera> cam;
    Template pre_ef_uiGetCoinDestroy;
    float ef_uiGetCoin_destroyTime = 1.5f;
    Ref<Object> gbj_ef_point;           ///< the point marker
    float ef_point_hideTime = 1.5f;     ///< seconds
    int ef_uiGetCoin_destroyCount = 0;  ///< pieces that have arrived since the last coin flight began

    /// The root's object: the parent for whatever must live on the screen. Null in a scene without one.
    static Object* box_ui() { return instance() ? &instance()->object() : nullptr; }

    static void open(std::string_view path) { control(path, true); }
    static void close(std::string_view path) { control(path, false); }
    static void control(std::string_view path, bool bl_active);
    /// False as well when a parent is hidden.
    static bool isOpen(std::string_view path);
    static Object* getGbj(std::string_view path);
    static void control_sendMessage(std::string_view path, std::string_view func);
    static void control_Broadcast(std::string_view path, std::string_view func);

    /// Shows the point marker at a world position for a while.
    static void ef_point(Vec3 pos);
    /// Scatters `count` copies of `pre` from one world position and gathers them at another.
    void ef_uiGetCoin(Template pre, Vec3 spos, Vec3 tpos, int count);
    /// The usual flight of a reward: from the world's origin to just below the screen.
    void flyCoinsOut(Template pre, int count);

private:
    void on_create() override;

    void openBound(const std::string& path) { open(path); }
    void closeBound(const std::string& path) { close(path); }
    Routine co_efPoint();
    Routine co_uiGetCoin(Template pre, Vec3 from, Vec3 to, int count);
    void flyCoin(const Template& pre, Vec3 from, Vec3 to);

    RoutineHandle cor_efPoint;
};

}  // namespace murko
