/*
 * These tests raise the game's own events and check which quests count them, how the counts and
 * claims reach the save, and what the quest screen shows. Events are raised directly, so no fight
 * or purchase has to be played out. Most tests then restart or kill the session to see that the
 * stored lists agree with what was counted. Screen tests go through taps and widget paths, and
 * need a step or a short wait before the widgets show the new state.
 */
#include <gmock/gmock.h>

#include <utility>

#include "engine/content/resources.h"
#include "engine/content/type.h"
#include "engine/storage/storage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "equipment/equip.h"
#include "record/quests/quest_manager.h"
#include "record/services/purchase_manager.h"
#include "run/game.h"
#include "run/pickups/item_chest.h"
#include "support/record_fixture.h"
#include "support/run_start.h"
#include "ui/common/ui_manager.h"
#include "ui/quests/alarm.h"
#include "ui/quests/ui_list_quest.h"
#include "ui/quests/ui_quest.h"
#include "ui/shop/ui_unboxing.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr double hour = 3600;

class Quests : public test::RecordTest {
protected:
    // Fetched anew at each call, because a restart replaces the manager and a kept reference would
    // outlive it.
    static quest_manager& quests() { return *quest_manager::instance(); }

    /// Places in the list, from 1.
    static std::vector<int> complete(const quest_manager::Quests& list) {
        std::vector<int> places;
        // Places count from 1 while the lists are indexed from 0, so place 46 is the quest at
        // index 45.
        for (int place = 1; const auto& each : list) {
            if (each->bl_complete()) places.push_back(place);
            ++place;
        }
        return places;
    }
    static void repeat(int times, const Event<>& event) {
        while (times-- > 0) event.raise();
    }

    void openScreen() {
        player().tap("bt_quest");
        // The screen gets twenty frames to open before a test taps anything in it.
        player().step(20);
    }
    bool claimable(const std::string& path) {
        // The driver's path may be a short one, so it is first resolved to the full path, by which
        // the object is looked up. The button's state is read without tapping it.
        return ui_manager::getGbj(player().widget(path).path)->get<engine::Button>()->interactable();
    }
    void claimTopRow() {
        // A claimed quest leaves its list, so calling this again claims whichever quest has moved
        // up to row 0.
        player().tap("quest_row (0)/bt_get");
        player().step();
    }
};

TEST_F(Quests, EachEventCountsForTheQuestsThatAskForIt) {
    arrive();
    ASSERT_EQ(quests().ar_normalQuest.size(), 84u);
    // None of these may complete a quest: the boss falls outside a run, and 79 kills are too few
    // for the first kill quest.
    ui_unboxing::OnOpen.raise(core::en_gachaType::legendArmor, 10);
    enemy::OnBossClear.raise();  // outside a run
    repeat(79, enemy::OnDeath);
    EXPECT_FALSE(quests().haveCompleteQuest());

    equip::OnReinforceLvUp.raise(3, 6);
    game::OnActClear.raise(2, 0, 1);
    purchase_manager::OnPurchased.raise("crystal2");
    ui_unboxing::OnOpen.raise(core::en_gachaType::unique, 10);
    game::OnGameEnd.raise();
    // With the 79 from before this makes 200 kills, so the earlier ones must have been kept and
    // added to.
    repeat(121, enemy::OnDeath);
    repeat(160, enemy::OnGetBackAttack);
    repeat(3, hero::OnRevive);
    repeat(18, item_chest::OnUse);
    // The lists are read after a restart, so the counts checked below have been through the save.
    player().restart();
    EXPECT_THAT(complete(quests().ar_dailyQuest), ElementsAre(1, 3, 4, 6, 7, 8, 9));
    EXPECT_THAT(complete(quests().ar_normalQuest), ElementsAre(2, 22, 46, 55, 56));
    // The quest at index 3 is place 4 in the list above, so its score has survived the restart
    // along with its completion.
    EXPECT_EQ(quests().ar_dailyQuest[3]->score, 3);
    EXPECT_EQ(quests().ar_normalQuest[45]->reward.amount, 55);
}

TEST_F(Quests, ABossCountsForTheRunsHeroAndFloor) {
    arrive();
    test::enter_run(player());
    // The floor is set before the event, since the boss is credited to the floor the run is on
    // when it is raised. The same event without a run completes nothing in the test above.
    game::set_offsetCurrentFloor(10);
    enemy::OnBossClear.raise();
    EXPECT_THAT(complete(quests().ar_normalQuest), ElementsAre(14));
}

TEST_F(Quests, TheLobbysLoadingStoresWhatARunCountedAndDropsWhatMakesNoSense) {
    arrive(
        R"({"ar_normalQuest": [{"type": "bossClear", "param": [4, 5]}, {"type": "killEnemy", "maxScore": 9}]})");
    // Reads the save file afresh at each call, so it shows what was stored and not what the
    // manager holds in memory.
    const auto stored = [] {
        return engine::save_file(quest_manager::path_saveFileName_quest)
            .get<std::vector<quest>>("ar_normalQuest");
    };
    // Of the two entries only the second survives: the boss quest with the parameters 4 and 5 is
    // dropped from the file, not just skipped in memory.
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].type, quest::en_type::killEnemy);

    test::enter_run(player());
    repeat(3, enemy::OnDeath);
    game::instance()->exitToLobby();
    wait_for_scene("lobby");
    // The lobby needs these frames to store the run's count. The kill comes straight after, so a
    // count still only in memory would be lost.
    player().step(2);
    player().kill_and_restart();
    EXPECT_EQ(quests().ar_normalQuest.at(0)->score, 3);
}

// The lobby's first frame reads the lists and, once it has closed what a run left, stores what it counted.
TEST_F(Quests, ACountInTheFrameThatReadsTheListsIsStoredWithIt) {
    folder->files[core::path_saveFileName] = R"({"ar_normalQuest": [{"type": "killEnemy", "maxScore": 9}]})";
    // Leaves a prefs.json that is already there untouched.
    folder->files.try_emplace("prefs.json", R"({"prev_version": "1.0.0", "totalPlayCount": 5})");
    bool counted = false;  // in the first start only
    start({.data = folder,
           .scene = "lobby",
           .prepare =
               [&](engine::Application& app) {
                   app.scene_loaded.add(app, [&](const std::string& name) {
                       // The order of the conditions matters. The exchange runs only once the
                       // lobby is loaded and has a manager; it returns the old value, so the first
                       // pass goes on and later ones return. Without it the restart below would
                       // count two more kills and the score would be 4.
                       if (name != "lobby" || !quest_manager::instance() || std::exchange(counted, true))
                           return;
                       repeat(2, enemy::OnDeath);
                       quest_manager::instance()->saveChanges();
                   });
               }})
        .step(2);
    player().kill_and_restart();
    EXPECT_EQ(quests().ar_normalQuest.at(0)->score, 2);
}

TEST_F(Quests, EveryTitleIsFilledIn) {
    arrive();
    for (const auto& list : {quests().ar_dailyQuest, quests().ar_normalQuest}) {
        // Either a missing text or a placeholder left in braces makes a title fail.
        for (const auto& each : list) EXPECT_THAT(each->title(), Not(testing::ContainsRegex("#none|[{}]")));
    }
    EXPECT_THAT(quests().ar_normalQuest[1]->title(), HasSubstr("575"));
    EXPECT_THAT(quests().ar_normalQuest[53]->title(), HasSubstr("act 6"));
}

TEST_F(Quests, ClaimsAndMilestonesArePaidOnceEvenAcrossACrash) {
    arrive();
    EXPECT_FALSE(player().visible("bt_quest/noti"));
    // Four ended games and a hundred kills complete at least three daily quests and one standing
    // quest, enough for the claims below.
    repeat(4, game::OnGameEnd);
    repeat(100, enemy::OnDeath);
    player().wait_for("bt_quest/noti", 1.1f);

    openScreen();
    claimTopRow();
    claimTopRow();
    // Two daily claims are not yet enough for the first milestone. The third, made after the
    // detour to the other tab, opens it.
    EXPECT_FALSE(claimable("milestone (0)"));
    player().tap("tab_normal");
    claimTopRow();
    EXPECT_EQ(quests().ms_dailyQuest, 2) << "a standing quest is no step to a milestone";
    player().tap("tab_daily");
    claimTopRow();
    EXPECT_FALSE(claimable("milestone (1)"));
    player().tap("milestone (0)");

    player().kill_and_restart();
    // The milestone was tapped before the kill. Claiming it again must pay nothing, which the
    // totals below would reveal.
    quests().claimMilestone(0);
    EXPECT_EQ(record().coin(), 6000 + 2 * 1000);
    EXPECT_EQ(record().dia(), 50 + 15 + 5);
    EXPECT_EQ(record().accountExp(), 400u);
    // Nine daily quests less three claimed, and 84 standing ones less one.
    EXPECT_EQ(quests().ar_dailyQuest.size(), 6u);
    EXPECT_EQ(quests().ar_normalQuest.size(), 83u);
    EXPECT_FALSE(quests().haveCompleteQuest());
}

TEST_F(Quests, LocalMidnightRenewsTheDailyOnesEvenOnTheOpenScreen) {
    arrive();
    repeat(4, game::OnGameEnd);
    openScreen();
    claimTopRow();
    player().clock().offset = 3600;
    // Local time is an hour ahead, so eleven hours bring midnight to a clock that starts at noon.
    // This stops a minute short of it, and the claim made before must still count.
    player().clock().pass(11 * hour - 60);
    player().wait_seconds(2);
    EXPECT_EQ(quests().ms_dailyQuest, 1);

    player().clock().pass(60);
    player().wait_seconds(1.1f);
    // The screen has stayed open since before midnight, so its top row must have been refreshed
    // without being opened again.
    EXPECT_FALSE(claimable("quest_row (0)/bt_get"));
    player().kill_and_restart();
    EXPECT_EQ(quests().ms_dailyQuest, 0);
    EXPECT_EQ(quests().ar_dailyQuest.size(), 9u);
    EXPECT_THAT(complete(quests().ar_dailyQuest), IsEmpty());
}

TEST_F(Quests, ExperienceRewardsFollowTheLevelWhenTheListIsMadeAtStartUp) {
    // The level comes from the save, so the list has to be made after the record is loaded for the
    // reward to fit level 20.
    arrive(R"({"accountLv": 20, "accountMaxExp": 10004})");
    EXPECT_EQ(quests().ar_dailyQuest[1]->reward.amount, 100);
}

TEST_F(Quests, OnlyAJumpOfTheClockBarsTheDailyTab) {
    arrive();
    openScreen();
    player().tap("tab_daily");
    const auto barred = [&] {
        player().step();
        // Exactly one of the two may be visible: the notice replaces the rows, and neither both
        // nor none is accepted.
        EXPECT_NE(player().visible("clockNotice"), player().visible("quest_row (0)/bt_get"));
        return player().visible("clockNotice");
    };
    player().clock().offset = 9 * 3600;
    // Thirty hours cross at least one midnight whatever the start, yet this is time that really
    // passed, so the tab stays open.
    player().clock().pass(30 * hour);
    EXPECT_FALSE(barred());
    for (const double jump : {24 * hour, -hour}) {
        // Only the wall clock moves here, unlike with pass(). A day ahead and an hour back are
        // both caught, and putting the clock right lifts the bar again.
        player().clock().wall += jump;
        EXPECT_TRUE(barred()) << jump;
        player().clock().wall -= jump;
        EXPECT_FALSE(barred());
    }
}

TEST_F(Quests, TheLongListShowsFewRowsButNeverLeavesAGap) {
    arrive();
    openScreen();
    const ui_quest& screen = *ui_quest::instance();
    for (int percent = 0; percent <= 100; ++percent) {
        screen.scroll->set_normalized_position({0, static_cast<float>(percent) / 100});
        player().step();
        int shown = 0;
        for (const Object* row : screen.box_list->children_view()) {
            // The row's position is converted to the scroll view's own space, so that it can be
            // compared with the view's rectangle.
            const float y = screen.scroll->object().to_local(row->position()).y;
            const engine::Rect view = screen.rt_scroll->rect();
            // A row is taken to reach 50 units above and below its centre. With the centre 40
            // below the lower edge its top is 10 inside, so it counts as in view.
            const bool inView = y + 50 > view.min().y && y - 50 < view.max().y;
            const bool visible = row->get<ui_list_quest>()->bl_visible();
            // Reads as "in view implies visible". A row just outside may be shown too; the limit
            // of nine below keeps that from growing.
            EXPECT_TRUE(visible || !inView) << row->name() << " at " << percent << " %";
            shown += visible;
        }
        EXPECT_LE(shown, 9);
    }
}

TEST_F(Quests, ACounterBadgeFollowsItsStoredCount) {
    arrive();
    // Counted before any badge exists, so the badge made below has to take its 2 from the stored
    // count.
    alarm::addCount("letters", 1);
    alarm::addCount("letters", 1);
    // The template file must be added before it is loaded by name. It reuses the lobby's badge
    // with a code of its own.
    engine::resources().add_file("test/letters.yaml", "{extends: ui/lobby/alarm, with: {code: letters}}");
    Object& badge = engine::instantiate(Template::load("test/letters"), engine::find_named("ui"));
    player().step();
    EXPECT_EQ(player().text("letters/skin"), "2");
    badge.send("clear");
    player().wait_seconds(1.1f);
    EXPECT_FALSE(player().visible("letters/skin"));
}

}  // namespace
}  // namespace murko
