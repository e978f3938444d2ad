/*
 * Runs the quest screen by polling: every frame, refresh sets the tabs, the clock notice, the
 * milestones and the rows from st_tab and the quest manager, so a claim or a new score needs no
 * event. The rows look up their own quests by sibling index; this class creates them, sizes the
 * scrolled content and picks which are visible. The milestone widgets are collected once, in
 * on_create, and their order there gives their index.
 */
#include "ui/quests/ui_quest.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "record/clock_check.h"
#include "record/quests/quest_manager.h"
#include "ui/common/small_widgets.h"
#include "ui/quests/ui_list_quest.h"
#include "ui/quests/ui_reward.h"

namespace murko {
namespace {

// The list's top right corner from its parent's: below the tabs, and below the milestones too.
constexpr Vec2 standingCorner{-50, -72};
constexpr Vec2 dailyCorner{-50, -166};
/// The most rows that the layout may show at once. One more is kept ready at each end.
constexpr int rowsInView = 7;

}  // namespace

void ui_quest::describe(Type<ui_quest>& type) {
    type.field("pre_list", &ui_quest::pre_list);
    type.field("box_list", &ui_quest::box_list);
    type.field("grid_list", &ui_quest::grid_list);
    type.field("rt_content", &ui_quest::rt_content);
    type.field("rt_scroll", &ui_quest::rt_scroll);
    type.field("scroll", &ui_quest::scroll);
    type.field("contentMarginY", &ui_quest::contentMarginY);
    type.field("ar_img_tab", &ui_quest::ar_img_tab);
    type.field("ar_tabToggle", &ui_quest::ar_tabToggle);
    type.field("ar_spr_tab", &ui_quest::ar_spr_tab);
    type.field("mileStone", &ui_quest::mileStone);
    type.field("box_mileStoneBar", &ui_quest::box_mileStoneBar);
    type.field("box_mileStoneReward", &ui_quest::box_mileStoneReward);
    type.field("ar_spr_mileStoneBar", &ui_quest::ar_spr_mileStoneBar);
    type.field("clockNotice", &ui_quest::clockNotice);
    type.operation("setTab", &ui_quest::setTab);
    type.operation("getMsReward", &ui_quest::getMsReward);
}
ENGINE_COMPONENT(ui_quest);

void ui_quest::on_create() {
    become_instance();
    for (const Object* segment : box_mileStoneBar->children_view()) {
        ar_img_mileStoneBar.emplace_back(segment->get<engine::Image>());
    }
    // Leaves out the decoration, so the second child becomes prize 0 and positions match milestone
    // indexes.
    for (const Object* prize : box_mileStoneReward->children_view().subspan(1)) {
        ar_ms_ui_reward.emplace_back(prize->get<ui_reward>());
    }
    makeRows();
}

// Sorts before refreshing, because the rows read the sorted lists. A complete daily quest takes
// precedence over a standing one; with neither, the tab stays as it was.
void ui_quest::on_enable() {
    quest_manager& quests = *quest_manager::instance();
    makeRows();
    quests.sortQuestList();
    if (quests.haveComplete_dailyQuest()) {
        setTab(en_tab::daily);
    } else if (quests.haveComplete_normalQuest()) {
        setTab(en_tab::normal);
    } else {
        refresh();
    }
}

// Adds only the rows that are lacking, so it can be called again: with 12 rows and lists of 8 and
// 15 quests it makes rows 12 to 14. It never removes any; showRows hides the surplus.
void ui_quest::makeRows() {
    const quest_manager& quests = *quest_manager::instance();
    const auto needed = std::max(std::ssize(quests.ar_dailyQuest), std::ssize(quests.ar_normalQuest));
    for (int n = box_list->child_count(); n < needed; ++n) {
        engine::instantiate(pre_list, &*box_list).set_name(engine::format("{0} ({1})", pre_list.name(), n));
    }
}

void ui_quest::setTab(en_tab tab) {
    st_tab = tab;
    // Gives the content its new height before the position goes to the top. The next frame's
    // refresh picks the rows for that position.
    refresh();
    scroll->set_normalized_position({0, 1});
}

void ui_quest::getMsReward(int index) { quest_manager::instance()->claimMilestone(index); }

void ui_quest::refresh() {
    const bool daily = st_tab == en_tab::daily;
    const bool barred = daily && clock_check::manipulated();
    clockNotice->set_active(barred);
    scroll->object().set_active(!barred);
    if (st_tab == en_tab::none) return;

    // Comes before the return for a barred tab, so the tabs still follow the selection while the
    // notice is up.
    showTabs(daily);
    mileStone->set_active(daily && !barred);
    if (barred) return;
    rt_scroll->set_offset_max(daily ? dailyCorner : standingCorner);
    showRows(daily);
    if (daily) showMilestones();
}

void ui_quest::showTabs(bool daily) {
    for (size_t i = 0; i < ar_img_tab.size(); ++i) {
        // Equals daily for the first tab and its opposite for the second.
        const bool selected = daily == (i == 0);
        ar_img_tab[i]->set_sprite(ar_spr_tab[selected]);
        ar_tabToggle[i]->set_isOn(selected);
    }
}

void ui_quest::showRows(bool daily) {
    const quest_manager& quests = *quest_manager::instance();
    const auto count = static_cast<float>((daily ? quests.ar_dailyQuest : quests.ar_normalQuest).size());
    rt_content->set_height(contentMarginY + count * (grid_list->cell.y + grid_list->spacing.y));

    // The position is 1 at the top and 0 at the bottom. With 20 standing quests, the top gives -1
    // and 8, so rows 0 to 7; halfway gives 5.5 and 14.5, so rows 6 to 14; the bottom gives 12 and
    // 20, so rows 12 to 19. The daily tab shows all its rows.
    const float first = daily ? 0 : (1 - scroll->normalized_position().y) * (count - rowsInView) - 1;
    const float end = daily ? count : std::min(first + rowsInView + 2, count);
    for (int i = 0; i < box_list->child_count(); ++i) {
        const auto place = static_cast<float>(i);
        box_list->child(i).get<ui_list_quest>()->setVisible(place >= first && place < end);
    }
}

void ui_quest::showMilestones() {
    const quest_manager& quests = *quest_manager::instance();
    for (int i = 0; const auto& segment : ar_img_mileStoneBar) {
        segment->set_sprite(ar_spr_mileStoneBar[i++ < quests.ms_dailyQuest]);
    }
    for (int i = 0; const auto& prize : ar_ms_ui_reward) {
        // The reward has to be stored before setActive, which reads it. The index moves on only in
        // the second call, so both use the same milestone.
        prize->setup(quests.milestoneReward(i));
        prize->setActive(quests.canClaimMilestone(i++));
    }
}

}  // namespace murko
