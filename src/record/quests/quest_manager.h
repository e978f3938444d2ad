#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "record/core.h"
#include "record/quests/quest.h"

namespace murko {

/// Owns the daily and the standing quests, counts the game's events for them, and renews the daily ones.
class quest_manager : public Component, public single<quest_manager> {
public:
    using Quests = std::vector<std::shared_ptr<quest>>;

    /// Daily claims from one milestone to the next.
    static constexpr int claimsPerMilestone = 3;
    static inline const std::string path_saveFileName_quest = core::path_saveFileName;

    Quests ar_dailyQuest;
    Quests ar_normalQuest;
    // The same quests, the complete ones first.
    Quests ar_dailyQuest_sort;
    Quests ar_normalQuest_sort;
    int ms_dailyQuest = 0;                                 ///< claims since the daily list was made
    std::vector<std::optional<reward>> ar_reward_dailyMs;  ///< empty once claimed
    int monthDay_dailyQuest = 0;                           ///< when the daily list was made

    /// The local date, as month * 100 + day.
    static int monthDay_now();
    /// Makes the standing list and the text that stores it ahead, behind the start screen, when the file
    /// holds no such list and no manager is there to have read one: a first start's lobby then takes them.
    static void prepareNormalQuest();
    /// Whether a standing list made so waits for the lobby to take it.
    static bool normalQuestWaiting();

    bool haveComplete_dailyQuest() const;
    bool haveComplete_normalQuest() const;
    bool haveCompleteQuest() const { return haveComplete_dailyQuest() || haveComplete_normalQuest(); }
    /// Empty once claimed.
    std::optional<reward> milestoneReward(int index) const;
    bool canClaimMilestone(int index) const;
    /// Pays it, and saves that with the payment. Does nothing unless it can be claimed.
    void claimMilestone(int index);

    void setDailyQuest();
    void setNormalQuest();
    void sortQuestList();
    /// False if it was on neither list.
    bool removeQuest(const quest& done);
    void save() const;
    /// Saves, unless the lists are as they were read or made in this very frame and nothing has changed
    /// them since.
    void saveChanges() const;

private:
    void on_create() override;
    void on_pause(bool paused) override;
    void on_quit() override { save(); }
    void load();
    void saveDaily() const;
    void listen();
    /// Scores for the quests of that type whose parameters begin with `param`.
    void count(quest::en_type type, const engine::Value::List& param = {}, int amount = 1);
    Routine co_checkDay();

    std::int64_t storedFrame = -1;    ///< the frame in which the lists were read as stored, or made
    bool changedSinceStored = false;  ///< by a count, a claim or a new list after that
};

}  // namespace murko
