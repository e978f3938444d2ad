/*
 * Fills one row from the sorted list of the open tab, choosing the quest by the row's position
 * among its siblings. ui_quest decides through setVisible which rows are shown, and a visible row
 * refreshes itself every frame, so a new score, tab or order needs no notice. The quest last shown
 * stays in q, and getReward claims that one.
 */
#include "ui/quests/ui_list_quest.h"

#include "engine/content/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "record/quests/quest_manager.h"
#include "record/strings/localStr.h"
#include "ui/quests/ui_quest.h"
#include "ui/quests/ui_reward.h"

namespace murko {

void ui_list_quest::describe(Type<ui_list_quest>& type) {
    type.field("img_bg", &ui_list_quest::img_bg);
    type.field("sdw", &ui_list_quest::sdw);
    type.field("ar_bgColor", &ui_list_quest::ar_bgColor);
    type.field("tx_title", &ui_list_quest::tx_title);
    type.field("tx_score", &ui_list_quest::tx_score);
    type.field("tx_get", &ui_list_quest::tx_get);
    type.field("tx_rewardCount", &ui_list_quest::tx_rewardCount);
    type.field("img_bar", &ui_list_quest::img_bar);
    type.field("ui_reward", &ui_list_quest::ui_reward);
    type.operation("getReward", &ui_list_quest::getReward);
}
ENGINE_COMPONENT(ui_list_quest);

void ui_list_quest::on_enable() {
    if (!std::exchange(_first, false)) refresh();
}

// Switches off the children and the two images, not the row's own object, so the row keeps its
// sibling index. ui_quest calls this every frame, hence the early return when nothing changes.
void ui_list_quest::setVisible(bool visible) {
    if (std::exchange(_visible, visible) == visible) return;
    for (Object* child : object().children()) child->set_active(visible);
    img_bg->set_enabled(visible);
    sdw->set_enabled(visible);
    refresh();
}

void ui_list_quest::getReward() {
    if (q) q->getReward();
}

void ui_list_quest::refresh() {
    if (!_visible) return;
    const ui_quest::en_tab tab = ui_quest::instance()->st_tab;
    const quest_manager& quests = *quest_manager::instance();
    const auto& list =
        tab == ui_quest::en_tab::daily ? quests.ar_dailyQuest_sort : quests.ar_normalQuest_sort;
    // Rows are made for the longer of the two lists, so the shorter tab has some to spare: with 5
    // quests, row 5 stops here.
    if (tab == ui_quest::en_tab::none || n() >= std::ssize(list)) return;

    q = list[static_cast<size_t>(n())];
    const bool complete = q->bl_complete();
    tx_title->set_text(q->title());
    tx_score->set_text(engine::format("{0} / {1}", localStr::count(q->score), localStr::count(q->maxScore)));
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0.
    img_bar->set_fill(static_cast<float>(q->score) / static_cast<float>(q->maxScore));
    ui_reward->setup(q->reward);
    ui_reward->setActive(complete);
    tx_rewardCount->set_text("x" + localStr::count(q->reward.amount));
    tx_get->set_text(complete ? localStr::getStr("get") : "-");
    img_bg->set_color(ar_bgColor[complete]);
}

}  // namespace murko
