// How a run is started, saved, continued and paid out.
#include <algorithm>

#include "engine/content/resources.h"
#include "engine/content/type.h"
#include "engine/storage/auto_save.h"
#include "engine/storage/save_file.h"
#include "equipment/equip.h"
#include "equipment/hero_equip.h"
#include "record/core.h"
#include "record/services/service_manager.h"
#include "record/verse.h"
#include "run/floor/layout.h"
#include "run/floor/map.h"
#include "run/game.h"

namespace murko {
namespace {

// Paying a run changes two files, and a crash can come between them. So the main file counts the payments
// along with the gold, and the run file says which one is to be its own.
constexpr std::string_view paymentsKey = "settledRuns";
constexpr std::string_view dueKey = "settlement";

std::uint64_t paymentsMade() { return core::mainFile().get<std::uint64_t>(paymentsKey); }

void storeEarnings(std::string_view key, int value) {
    // Renewed with every amount stored. After 7 payments the run file says 8; paying it raises the
    // main file's count to 8, and `closeLeftoverRun` then knows the run as paid.
    core::playFile().set(dueKey, paymentsMade() + 1);
    core::playFile().set(key, value);
}

bool isWholeGrid(const map::grid& grid) {
    try {
        // Reports a bad grid by throwing, which is turned into a plain false here. Exceptions of
        // other types pass through.
        layout::check(grid, "of the saved floor");
    } catch (const layout::error&) {
        return false;
    }
    return true;
}

bool isOnAStage(const data_play& run) {
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // Worlds and acts count from 1, difficulties from 0.
    return within(run.currentWorld, 1, core::maxWorld) && within(run.currentAct, 1, core::maxAct) &&
           within(run.currentDifficult, 0, core::maxDifficult);
}

bool isPlayable(const data_play& run) {
    constexpr int deepestFloor = 1000;  // a test device can go on past the act's end
    // These values come from a file and are later used as indices and in a resource path, so each
    // is checked before a run is continued.
    return isOnAStage(run) && run.offsetFloor >= 1 && run.offsetFloor <= deepestFloor && run.heroCode >= 0 &&
           run.heroCode < core::instance()->heroCount() &&
           engine::resources().exists("tileset/" + run.conceptCode + "/hard.yaml");
}

/// Each stage pays half as much again as the one before.
std::uint64_t scaledByStage(int experience, const data_play& run) {
    // A run whose stage is out of range is paid at stage 0, that is, without any increase.
    const int stage =
        isOnAStage(run) ? verse::getDiffR(run.currentWorld, run.currentDifficult, run.currentAct) : 0;
    // At stage 2, for example, 100 points become 225.
    return engine::to_int<std::uint64_t>(static_cast<float>(experience) *
                                         std::pow(1.5f, static_cast<float>(stage)));
}

}  // namespace

// Act 1 of world 2 gives 1 + 3 * (2 - 1) = 4.
int core::currentRealAct() { return data->currentAct + maxAct * (data->currentWorld - 1); }

int core::play_coin() { return std::max(playFile().get("play_coin", 0), 0); }

void core::set_play_coin(int value) { storeEarnings("play_coin", value); }

int core::reward_accountExp() { return playFile().get("reward_accountExp", 0); }

void core::set_reward_accountExp(int value) {
    // This may be all that is saved of the run, and it is paid by the run's stage.
    if (!playFile().has("data")) playFile().set("data", *data);
    storeEarnings("reward_accountExp", value);
}

void core::startGame(bool withCard) {
    startGame(selectedHeroPre(), _selectedWorldCode, _selectedDifficultCode, _selectedActCode, withCard);
}

void core::startGame(Template heroPre, int world, int difficult, int act, bool withCard) {
    // An earlier run is paid before `data` is overwritten below, because its stage may have to be
    // read from there.
    removePlaySave(true);
    save_lobby();
    set_totalPlayCount(engine::saturating_add(totalPlayCount(), 1));
    *data = {.seed = engine::rng().integer(0, 100'000),
             .currentAct = act,
             .currentDifficult = difficult,
             .currentWorld = world};
    start_hero = std::move(heroPre);
    startCard = withCard;
    loadScene("game");
}

bool core::canContinue() {
    const auto isHero = [](const std::string& path) { return path.starts_with("hero/"); };
    // The grid, the run's data and a stored hero object must all be there. The hero is recognized
    // by its template's path.
    return isWholeGrid(playFile().get<map::grid>("map")) && isPlayable(playFile().get<data_play>("data")) &&
           std::ranges::any_of(engine::AutoSaveManager::stored_templates(path_saveFileName_play), isHero);
}

void core::continueGame() {
    if (_scene != en_scene::lobby || !canContinue()) return;
    // Has to be set before the change of scene, since it is read when "game" has loaded. The
    // loading scene in between leaves it alone.
    bl_continueGame = true;
    loadScene("game");
}

void core::exitPlayGame() {
    // Brings the run file up to date, because the payment on the next line is taken from that file
    // and not from the running game.
    save_play();
    removePlaySave(true);
    // Raised only after the save above, which it would otherwise have blocked.
    _runLeft = true;
    loadScene("lobby");
}

void core::removePlaySave(bool bl_reportScore) {
    if (const auto services = service_manager::instance(); services && bl_reportScore) {
        services->reportScore_floor();
        services->reportScore_combatPower();
    }
    const int gold = play_coin();
    addCoin(gold);
    AnalyticsReport("getGold", {{"dungeon", gold}});
    // Without a run file there is no experience to pay and no payment to count, though the scores
    // have been reported by now.
    if (!playFile().exists()) return;

    getAccountExp(scaledByStage(reward_accountExp(), playFile().get("data", *data)));
    // The payment is counted before the run file goes. A crash between the two steps leaves a file
    // whose number is already reached, and the next lobby deletes it without paying again.
    mainFile().set(paymentsKey, paymentsMade() + 1);
    playFile().remove();
    // With 120 gold in the run and 100 paid, 20 stay, so the next save does not offer the same
    // gold for payment again.
    if (const Ref<game> run = game::instance()) run->set_coin(std::max(0, run->coin() - gold));
}

void core::closeLeftoverRun() {
    if (!playFile().exists()) return;
    // A file without a number of its own counts as unpaid.
    const bool paid = playFile().has(dueKey) && playFile().get<std::uint64_t>(dueKey) <= paymentsMade();
    if (paid) {
        playFile().remove();
    } else if (!canContinue()) {
        // Only a run that cannot be continued is paid here. One that is unpaid and still playable
        // stays on disk for `continueGame`.
        removePlaySave(true);
    }
}

void core::save_play() {
    if (_runLeft) return;
    engine::log("save_play");
    // Also renews the payment number, so a run saved again after a payment counts as unpaid.
    set_play_coin(game::instance()->coin());
    playFile().set("data", *data);
    playFile().set("map", map::instance()->ar_mapDataBack);
    // The scene's objects go into the same file as the values above; `canContinue` needs both.
    if (const auto* manager = aimAutoSave(path_saveFileName_play)) manager->save();
}

void core::load_play() { start(co_load_play()); }

Routine core::co_load_play() {
    const Ref<map> floor = map::instance();
    *data = playFile().get<data_play>("data");
    // Brings back the saved objects first, so that the loop below finds the items among them.
    if (const auto* manager = aimAutoSave(path_saveFileName_play)) manager->load();
    floor->ar_mapDataBack = playFile().get<map::grid>("map");
    for (Object* item : floor->box_item->children()) {
        // Items with a marker get the part that includes them in the next save; one that already
        // has it keeps it.
        if (item->get<engine::SaveMarker>()) item->get_or_add<engine::AutoSave>();
    }

    // Meanwhile the game rebuilds the floor from that grid.
    co_await engine::next_frame();
    // The floor may have gone with its scene during the wait, so it is tested again before use.
    if (!floor) co_return;
    // Monsters are registered only after the wait, when the restored ones can be found by their
    // tag.
    for (Object* monster : engine::find_all_with_tag("enemy")) floor->registEnemy(*monster);
    for (equip* skill : hero_equip::instance()->box_skill->get_all_below<equip>()) skill->hideSkin();
    floor->checkVeil_fromHero();
}

}  // namespace murko
