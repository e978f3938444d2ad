#pragma once

#include "record/common.h"

namespace engine {
class ScrollView;
}

namespace murko {

class toggle;

/// The lobby's shop: a list of entries under each tab.
class ui_shop : public Component, public single<ui_shop> {
public:
    static void describe(Type<ui_shop>& type);

    std::vector<Ref<Object>> ar_content;  ///< each carries a scroll view
    std::vector<Ref<toggle>> ar_tab;      ///< in the same order

    /// Shows that tab's list from its top.
    void setMenu(int n);

private:
    void on_create() override;

    std::vector<Ref<engine::ScrollView>> ar_scroll;
};

}  // namespace murko
