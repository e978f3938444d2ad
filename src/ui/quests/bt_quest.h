#pragma once

#include "record/common.h"

namespace murko {

/// The lobby's quest button, which wears a badge while a quest waits to be claimed.
class bt_quest : public Component, public single<bt_quest> {
public:
    static void describe(Type<bt_quest>& type);

    Ref<Object> noti;

private:
    void on_create() override;
    void on_start() override { refresh(); }
    void on_enable() override { start(co_refresh()); }
    void on_disable() override { stop_routines(); }
    void refresh();
    Routine co_refresh();
};

}  // namespace murko
