/*
 * Shows one tab's list at a time; on_create() has to collect the scroll views before setMenu() can
 * index them.
 */
#include "ui/shop/ui_shop.h"

#include "engine/content/type.h"
#include "engine/widgets/scroll_view.h"
#include "ui/common/small_widgets.h"

namespace murko {

void ui_shop::describe(Type<ui_shop>& type) {
    type.field("ar_content", &ui_shop::ar_content);
    type.field("ar_tab", &ui_shop::ar_tab);
    type.operation("setMenu", &ui_shop::setMenu);
}
ENGINE_COMPONENT(ui_shop);

void ui_shop::on_create() {
    become_instance();
    for (const auto& content : ar_content) ar_scroll.emplace_back(content->get<engine::ScrollView>());
    setMenu(0);
}

void ui_shop::setMenu(int n) {
    const auto chosen = static_cast<size_t>(n);
    for (size_t i = 0; i < ar_content.size(); ++i) {
        ar_content[i]->set_active(i == chosen);
        ar_tab.at(i)->set_isOn(i == chosen);
    }
    // A y of 1 is the top, so a tab that is chosen again does not keep its old scroll position.
    ar_scroll.at(chosen)->set_normalized_position({0, 1});
}

}  // namespace murko
