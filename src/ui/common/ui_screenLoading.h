#pragma once

#include "record/common.h"

namespace murko {

/// Blocks the screen while the store or the cloud is being waited for.
class ui_screenLoading : public Component, public single<ui_screenLoading> {
public:
    static void describe(Type<ui_screenLoading>& type);

    Ref<Object> pop;

    void show() { pop->set_active(true); }
    void hide() { pop->set_active(false); }

private:
    void on_create() override;
};

}  // namespace murko
