#pragma once

#include "record/common.h"

namespace murko {

/// The hero's stats as a text.
class ui_heroInfo : public Component, public single<ui_heroInfo> {
public:
    static void describe(Type<ui_heroInfo>& type);

    Ref<engine::Label> tx_stat;

    /// Writes the sheet anew.
    void check();

private:
    void on_create() override { become_instance(); }
    void on_enable() override;

    bool first = true;
};

}  // namespace murko
