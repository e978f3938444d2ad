#pragma once

#include "engine/scene/component.h"

namespace murko {

/// Blocks the screen while the store or the cloud is being waited for.
class ui_screenLoading : public engine::Component {
public:
    static void describe(engine::Type<ui_screenLoading>& type);

    engine::Ref<engine::Object> pop;

    static ui_screenLoading* instance() { return _instance.get(); }

    void show() { pop->set_active(true); }
    void hide() { pop->set_active(false); }

private:
    void on_create() override;

    static inline engine::Ref<ui_screenLoading> _instance;
};

}  // namespace murko
