/*
 * Asks the quest manager about once a second, while enabled, whether a quest is complete, and
 * shows or hides the badge to match.
 */
#include "ui/quests/bt_quest.h"

#include "engine/content/type.h"
#include "record/quests/quest_manager.h"

namespace murko {

void bt_quest::describe(Type<bt_quest>& type) { type.field("noti", &bt_quest::noti); }
ENGINE_COMPONENT(bt_quest);

void bt_quest::on_create() {
    become_instance();
    noti->set_active(false);
}

void bt_quest::refresh() { noti->set_active(quest_manager::instance()->haveCompleteQuest()); }

Routine bt_quest::co_refresh() {
    // Lets a frame pass before the loop first asks.
    co_await engine::next_frame();
    while (true) {
        refresh();
        co_await engine::seconds(1);
    }
}

}  // namespace murko
