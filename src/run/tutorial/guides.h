#pragma once

#include "record/common.h"

namespace murko {

/// The bar in which the tutorial speaks.
class ui_gameNotice : public Component, public single<ui_gameNotice> {
public:
    static void describe(Type<ui_gameNotice>& type);

    Ref<Object> pop;
    Ref<engine::Label> tx;
    Ref<Object> ef_highLight;  ///< plays each time it is enabled

    bool bl_show() const { return pop->active_self(); }
    static void show(const std::string& text);
    static void hide() { instance()->pop->set_active(false); }

private:
    void on_create() override;
};

/// Dims the screen but for one spot. Touches pass through.
class ui_deemMask : public Component, public single<ui_deemMask> {
public:
    static void describe(Type<ui_deemMask>& type);

    Ref<Object> pop, pointer;

    static void show(Vec3 worldPoint);
    static void hide() { instance()->pop->set_active(false); }

private:
    void on_create() override;
};

}  // namespace murko
