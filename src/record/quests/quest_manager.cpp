/*
 * Keeps the daily and the standing quests in the save file and scores them as the game reports
 * events. On creation the lists are read or made anew, then the listeners are added and a routine
 * starts that renews the daily list when the date changes. Each event goes through count(), which
 * finds the matching quests by type and parameters. The sorted lists share their quest objects
 * with the plain ones, so scores show in both, but their order has to be renewed by
 * sortQuestList().
 */
#include "record/quests/quest_manager.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "engine/content/type.h"
#include "engine/scene/per_app.h"
#include "engine/storage/storage.h"
#include "equipment/equip.h"
#include "record/quests/quest_lists.h"
#include "record/services/purchase_manager.h"
#include "run/game.h"
#include "run/pickups/item_chest.h"
#include "ui/shop/ui_unboxing.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

using Quests = quest_manager::Quests;

engine::SaveFile& questFile() { return engine::save_file(quest_manager::path_saveFileName_quest); }

// Every record gets an object of its own, which lets removeQuest() tell two equal quests apart by
// address.
Quests shared(const std::vector<quest>& records) {
    Quests quests;
    for (const quest& record : records) quests.push_back(std::make_shared<quest>(record));
    return quests;
}

/// Its title is worked out from its parameters.
bool makesSense(const quest& stored) {
    // intParam() gives -1 for a missing entry, so a parameter list that is too short fails the
    // lower bounds below and never reaches the hero lookup in title().
    const int first = stored.intParam(0), third = stored.intParam(2);
    if (stored.type == quest::en_type::bossClear) return first >= 0 && first < core::instance()->heroCount();
    if (stored.type != quest::en_type::clearAct) return true;
    return first >= 1 && first <= core::maxWorld && third >= 1 && third <= core::maxAct;
}

/// `asStored` turns false when a quest that makes no sense is left out, as the file then differs.
std::optional<Quests> readQuests(std::string_view key, bool& asStored) {
    auto records = questFile().get<std::optional<std::vector<quest>>>(key);
    // No value makes load() build a new list. A stored list that is empty is kept, as its quests
    // may all have been claimed.
    if (!records) return std::nullopt;
    if (std::erase_if(*records, std::not_fn(makesSense)) > 0) asStored = false;
    return shared(*records);
}

std::vector<quest> recordsOf(const Quests& quests) {
    std::vector<quest> records;
    for (const auto& each : quests) records.push_back(*each);
    return records;
}

void writeQuests(std::string_view key, const Quests& quests) { questFile().set(key, recordsOf(quests)); }

constexpr std::string_view normalKey = "ar_normalQuest";

/// The standing list made ahead, with what stores it.
struct MadeAhead {
    Quests quests;
    engine::SaveFile::Encoded stored;
};
// Filled by prepareNormalQuest(), and emptied by setNormalQuest() when it takes the list or by
// load() when the file turns out to hold one.
engine::PerApp<std::optional<MadeAhead>> normalAhead;

Quests completeFirst(Quests quests) {
    // Stable, so quests keep their listed order within the complete and the incomplete part. The
    // list is a copy of pointers, which leaves the caller's order alone.
    std::ranges::stable_partition(quests, &quest::bl_complete);
    return quests;
}

}  // namespace

ENGINE_COMPONENT(quest_manager);

int quest_manager::monthDay_now() {
    using namespace std::chrono;
    const engine::Clock& clock = engine::app().clock();
    // The offset is added before rounding down to days, so the date changes at local midnight. 7
    // March gives 3 * 100 + 7 = 307.
    const sys_seconds local{seconds(engine::to_int<std::int64_t>(clock.now() + clock.utc_offset()))};
    const year_month_day date{floor<days>(local)};
    return static_cast<int>(static_cast<unsigned>(date.month()) * 100 + static_cast<unsigned>(date.day()));
}

void quest_manager::prepareNormalQuest() {
    if (instance() || questFile().has(normalKey)) return;
    Quests quests = shared(standingQuests());
    // Encoding is done here as well, so that setNormalQuest() only has to put the finished text
    // into the file.
    engine::SaveFile::Encoded stored = engine::SaveFile::encode(engine::to_value(recordsOf(quests)));
    normalAhead->emplace(MadeAhead{std::move(quests), std::move(stored)});
}

bool quest_manager::normalQuestWaiting() { return normalAhead->has_value(); }

void quest_manager::on_create() {
    // A second manager stops here; were it to listen too, each event would be counted twice.
    if (!become_lasting_instance()) return;
    // The lists have to be there before events are counted and before the routine compares their
    // date.
    load();
    listen();
    start(co_checkDay());
}

void quest_manager::on_pause(bool paused) {
    if (paused) save();
}

void quest_manager::load() {
    bool asStored = true;  // what is made here is stored as it is made
    if (auto daily = readQuests("ar_dailyQuest", asStored)) {
        ar_dailyQuest = std::move(*daily);
        // Without a stored date the list counts as made today, so co_checkDay() leaves it in
        // place.
        monthDay_dailyQuest = questFile().get("dailyQuest_monthDay", monthDay_now());
        ms_dailyQuest = questFile().get("ms_dailyQuest", 0);
        ar_reward_dailyMs = questFile().get<decltype(ar_reward_dailyMs)>("ar_reward_dailyMs");
    } else {
        setDailyQuest();
    }
    if (auto standing = readQuests(normalKey, asStored)) {
        ar_normalQuest = std::move(*standing);
        *normalAhead = std::nullopt;  // stored since it was made
    } else {
        setNormalQuest();
    }
    sortQuestList();
    // The frame marks lists that match the file. After dropped quests, -1 stands in for it, so
    // that saveChanges() writes the shortened lists.
    storedFrame = asStored ? engine::time().frame : -1;
    // Cleared last, because setDailyQuest() and setNormalQuest() set it while they make and store
    // their lists.
    changedSinceStored = false;
}

void quest_manager::save() const {
    // During a full reset nothing is written, or the lists in memory would be put back into the
    // file.
    if (core::instance() && core::instance()->nowResetAll) return;
    saveDaily();
    writeQuests(normalKey, ar_normalQuest);
}

void quest_manager::saveChanges() const {
    // Written back in the frame that read them, lists that nothing has changed since would only be
    // stored again.
    if (storedFrame == engine::time().frame && !changedSinceStored) return;
    save();
}

// The list's date is not written here: it changes only in setDailyQuest(), which stores it itself.
void quest_manager::saveDaily() const {
    writeQuests("ar_dailyQuest", ar_dailyQuest);
    questFile().set("ms_dailyQuest", ms_dailyQuest);
    questFile().set("ar_reward_dailyMs", ar_reward_dailyMs);
}

void quest_manager::listen() {
    using enum quest::en_type;
    game::OnGameEnd.add(*this, [this] { count(playCount); });
    game::OnActClear.add(*this, [this](int world, int difficult, int act) {
        count(clearAct, {world, difficult, act});
    });
    enemy::OnDeath.add(*this, [this] { count(killEnemy); });
    enemy::OnGetBackAttack.add(*this, [this] { count(backAttack); });
    enemy::OnBossClear.add(*this, [this] {
        // Hero code before floor, the order in which the standing list holds them.
        if (game::instance()) count(bossClear, {core::data->heroCode, game::realCurrentFloor()});
    });
    hero::OnRevive.add(*this, [this] { count(revive); });
    hero::OnSkillCombo.add(*this, [this](int combo) {
        if (combo >= 2) count(skillCombo);
    });
    item_chest::OnUse.add(*this, [this] { count(ingameChest); });
    equip::OnReinforceLvUp.add(*this, [this](int grade, int level) {
        // One reinforcement scores for both kinds of quest, by level alone and by grade with
        // level.
        count(reinforce, {level});
        count(reinforceGrade, {grade, level});
    });
    purchase_manager::OnPurchased.add(*this,
                                      [this](const std::string& product) { count(buyDia, {product}); });
    ui_unboxing::OnOpen.add(*this, [this](core::en_gachaType kind, int boxes) {
        count(gacha, {static_cast<int>(kind)}, boxes);
        // A legend box of weapons, armour or accessories is a legend box too.
        constexpr auto legend = core::en_gachaType::legend;
        // The comparison relies on those kinds standing after `legend` in the enum.
        if (kind > legend) count(gacha, {static_cast<int>(legend)}, boxes);
    });
}

void quest_manager::count(quest::en_type type, const engine::Value::List& param, int amount) {
    for (const Quests* list : {&ar_dailyQuest, &ar_normalQuest}) {
        for (const auto& each : *list) {
            // True when all of `param` was matched from the front: {3} fits a quest with {3} but
            // not one with {6}, and an empty `param` fits every quest of the type. A quest with
            // fewer parameters than `param` does not fit.
            const bool asked = std::ranges::mismatch(param, each->param).in1 == param.end();
            if (each->type != type || !asked) continue;
            each->getScore(amount);
            changedSinceStored = true;
        }
    }
}

Routine quest_manager::co_checkDay() {
    while (true) {
        // Comparing dates instead of timing a day also renews a list that was read from an earlier
        // day's save.
        if (monthDay_dailyQuest != monthDay_now()) {
            engine::log("일일퀘스트 날짜 불일치, 새 일일퀘스트 생성");
            setDailyQuest();
        }
        co_await engine::seconds(1);
    }
}

void quest_manager::setDailyQuest() {
    const core& record = *core::instance();
    // One hundredth of the account's maximum experience, but at least 40: 10000 gives 100, while
    // 2500 gives 25 and is raised to 40.
    const int experience = engine::round_to_int(static_cast<float>(record.accountMaxExp()) * 0.01f);
    ar_dailyQuest = shared(dailyQuests(std::max(40, experience)));
    changedSinceStored = true;
    // An open quest screen would go on showing yesterday's.
    sortQuestList();
    // In a full reset the new list stays in memory; milestones, date and file are left as they
    // are.
    if (record.nowResetAll) return;

    constexpr auto gems = reward::en_type::dia;
    // Due at 3, 6 and 9 claims, as claimsPerMilestone is 3.
    ar_reward_dailyMs = {reward{gems, 5}, reward{gems, 10}, reward{gems, 15}};
    ms_dailyQuest = 0;
    monthDay_dailyQuest = monthDay_now();
    questFile().set("dailyQuest_monthDay", monthDay_dailyQuest);
    saveDaily();
}

void quest_manager::setNormalQuest() {
    // Taken out even during a reset, so a list made ahead is used once at most.
    std::optional<MadeAhead> made = std::exchange(*normalAhead, std::nullopt);
    ar_normalQuest = made ? std::move(made->quests) : shared(standingQuests());
    changedSinceStored = true;
    // Only the list made here: the daily one is stored as it is made or read as it was stored.
    if (core::instance() && core::instance()->nowResetAll) return;
    if (made) {
        // The text was encoded from this very list, so it can be stored without encoding again.
        questFile().put(normalKey, std::move(made->stored));
    } else {
        writeQuests(normalKey, ar_normalQuest);
    }
}

// Scoring does not call this, so a quest completed by an event keeps its place until the next
// sort.
void quest_manager::sortQuestList() {
    ar_dailyQuest_sort = completeFirst(ar_dailyQuest);
    ar_normalQuest_sort = completeFirst(ar_normalQuest);
}

bool quest_manager::removeQuest(const quest& done) {
    const auto isIt = [address = &done](const auto& each) { return each.get() == address; };
    // Adding the two counts makes both erasures run, where || would skip the second. `done` may be
    // destroyed by them, so only its address is used. The sorted lists hold on to the quest until
    // the next sort.
    const bool removed = std::erase_if(ar_dailyQuest, isIt) + std::erase_if(ar_normalQuest, isIt) > 0;
    changedSinceStored = changedSinceStored || removed;
    return removed;
}

bool quest_manager::haveComplete_dailyQuest() const {
    return std::ranges::any_of(ar_dailyQuest, &quest::bl_complete);
}

bool quest_manager::haveComplete_normalQuest() const {
    return std::ranges::any_of(ar_normalQuest, &quest::bl_complete);
}

std::optional<reward> quest_manager::milestoneReward(int index) const {
    // An index out of range reads like a claimed milestone, which also covers a list of rewards
    // that was never stored.
    if (index < 0 || index >= std::ssize(ar_reward_dailyMs)) return std::nullopt;
    return ar_reward_dailyMs[static_cast<size_t>(index)];
}

bool quest_manager::canClaimMilestone(int index) const {
    // Index 0 needs 3 claims, index 2 needs 9.
    return milestoneReward(index) && ms_dailyQuest >= claimsPerMilestone * (index + 1);
}

void quest_manager::claimMilestone(int index) {
    if (!canClaimMilestone(index)) return;
    // The exchange empties the slot before the payment is made, so the same milestone cannot be
    // claimed again. canClaimMilestone() has already made sure that the index is in range and the
    // slot filled.
    core::instance()->getReward(*std::exchange(ar_reward_dailyMs[static_cast<size_t>(index)], std::nullopt));
    changedSinceStored = true;
    save();
}

}  // namespace murko
