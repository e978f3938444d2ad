#pragma once

#include "record/common.h"

namespace engine {
class Widget;
}

namespace murko {

/// The dialog of a map event: a text and up to four choices. It stays until the event closes it.
class ui_incident : public Component, public single<ui_incident> {
public:
    static void describe(Type<ui_incident>& type);

    /// The index of the choice. Listeners stay until they remove themselves.
    static inline Event<int> OnSelected;

    Ref<Object> pop;
    Ref<engine::Widget> rt_bg;
    Ref<engine::Label> tx_content;
    std::vector<Ref<engine::Label>> ar_tx_select;
    std::vector<Ref<engine::Button>> ar_bt_select;

    /// The event that waits for a choice, if any.
    Ref<Object> current_incidentObject;

    /// Ends the hero's turn. Choices beyond the end of `ar_selectAble` can be taken.
    void open(Object& gbj, const std::string& str_content, const std::vector<std::string>& ar_str_select,
              const std::vector<bool>& ar_selectAble = {});
    void onSelected(int n);
    void close();

private:
    void on_create() override;

    std::vector<Ref<Object>> ar_selelct;
};

}  // namespace murko
