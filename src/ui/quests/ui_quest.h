#pragma once

#include <array>

#include "record/common.h"

namespace engine {
class GridLayout;
class ScrollView;
class Widget;
}  // namespace engine

namespace murko {

class toggle;
class ui_reward;

/// The quest screen: the daily quests with their milestones on one tab, the standing ones on the other.
class ui_quest : public Component, public single<ui_quest> {
public:
    enum class en_tab { none, daily, normal };

    static void describe(Type<ui_quest>& type);

    Template pre_list;
    Ref<Object> box_list;
    Ref<engine::GridLayout> grid_list;
    Ref<engine::Widget> rt_content, rt_scroll;
    Ref<engine::ScrollView> scroll;
    float contentMarginY = 100;

    std::array<Ref<engine::Image>, 2> ar_img_tab;     ///< daily, standing
    std::array<Ref<toggle>, 2> ar_tabToggle;          ///< daily, standing
    std::array<Asset<engine::Sprite>, 2> ar_spr_tab;  ///< not selected, selected

    Ref<Object> mileStone;
    Ref<Object> box_mileStoneBar;
    Ref<Object> box_mileStoneReward;                           ///< its first child is decoration
    std::array<Asset<engine::Sprite>, 2> ar_spr_mileStoneBar;  ///< empty, filled
    Ref<Object> clockNotice;  ///< takes the daily quests' place while the clock is tampered with

    en_tab st_tab = en_tab::normal;

    void setTab(en_tab tab);
    void getMsReward(int index);

private:
    void on_create() override;
    void on_enable() override;
    void on_frame() override { refresh(); }
    void makeRows();
    void refresh();
    void showTabs(bool daily);
    void showRows(bool daily);
    void showMilestones();

    std::vector<Ref<engine::Image>> ar_img_mileStoneBar;
    std::vector<Ref<ui_reward>> ar_ms_ui_reward;
};

}  // namespace murko
