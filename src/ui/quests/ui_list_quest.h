#pragma once

#include <array>
#include <memory>

#include "record/common.h"

namespace murko {

struct quest;
class ui_reward;

/// A row of the quest screen. The nth row shows the nth quest of the open tab.
class ui_list_quest : public Component {
public:
    static void describe(Type<ui_list_quest>& type);

    Ref<engine::Image> img_bg, sdw;
    std::array<Color, 2> ar_bgColor;  ///< open, complete
    Ref<engine::Label> tx_title, tx_score, tx_get;
    Ref<engine::Label> tx_rewardCount;
    Ref<engine::Image> img_bar;
    Ref<murko::ui_reward> ui_reward;

    int n() const { return object().sibling_index(); }
    bool bl_visible() const { return _visible; }
    /// A hidden row keeps its place in the list.
    void setVisible(bool visible);
    void getReward();

private:
    void on_enable() override;
    void on_frame() override { refresh(); }
    void refresh();

    std::shared_ptr<quest> q;
    bool _first = true;
    bool _visible = true;
};

}  // namespace murko
