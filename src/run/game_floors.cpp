// Where the run stands, the way from floor to floor, and how it is saved and left.
#include "engine/draw/camera.h"
#include "engine/storage/storage.h"
#include "record/core.h"
#include "record/services/kestamAdNetwork.h"
#include "record/sound/sound_manager.h"
#include "record/verse.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/tutorial/storyCut.h"
#include "ui/common/ui_manager.h"
#include "units/camera/heroCam.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

constexpr int accountExpPerFloor = 50;
constexpr int deepestDebugFloor = 30;

// Without a hero the answer is false, so leaving before one exists does not count as a death.
bool heroIsDead() { return hero::instance() && hero::instance()->bl_death(); }

bool inFirstAct() { return core::data->currentDifficult == 0 && core::data->currentAct == 1; }

// The tutorial is asked for first, as it depends on the play count and not only on the floor's
// place in the act. Whatever matches none of the special cases is a normal floor.
void buildPresentFloor() {
    const Ref<map> floor = map::instance();
    if (game::bl_tut0()) {
        floor->loadMap("tut", floor_type::tut, false, "");
    } else if (game::bl_campFloor()) {
        floor->loadCampMap();
    } else if (game::bl_bossFloor()) {
        floor->loadBossMap();
    } else {
        floor->loadRandomNormalMap();
    }
}

void reportSettings() {
    const bool pixel = engine::prefs().get("option_pixel", 0) != 0;
    heroCam::instance()->pixelEf->set_enabled(pixel);
    core::AnalyticsReport("setting", {{"pixel", pixel},
                                      {"portrait", core::artStyle()},
                                      {"sound", sound_manager::option_sound()},
                                      {"bgm", sound_manager::option_bgm()}});
}

/// Opens the next stage, if the run's was the furthest. True when it did.
bool advanceProgress(core& record, const data_play& run) {
    // Clearing a stage again that lies behind the furthest one must change nothing, so all three
    // parts have to match.
    if (record.accountLastWorld() != run.currentWorld ||
        record.accountLastDifficult() != run.currentDifficult || record.accountLastAct() != run.currentAct)
        return false;

    // Counts like a clock with three hands. Before the last act only the act rises. After it the
    // act returns to 1 and the difficulty rises, and after the last difficulty that returns to 0
    // and the world rises.
    if (!game::bl_lastAct()) {
        record.set_accountLastAct(run.currentAct + 1);
    } else {
        if (game::bl_lastDifficult()) record.set_accountLastWorld(run.currentWorld + 1);
        record.set_accountLastDifficult(game::bl_lastDifficult() ? 0 : run.currentDifficult + 1);
        record.set_accountLastAct(1);
    }
    record.selectAllToLast();
    return true;
}

/// Tells where new players put the game down.
void anal_closeApp() {
    if (!hero::instance() || core::instance()->scene() != core::en_scene::game) return;
    // Reports only the first three plays, and only within the first act.
    if (core::totalPlayCount() > 3 || !inFirstAct()) return;
    core::AnalyticsReport(
        engine::format("closeApp : p{0}, {1}, ", core::totalPlayCount(), heroIsDead() ? "death" : "live"),
        {{"floor", game::realCurrentFloor()}});
}

}  // namespace

int game::offsetCurrentFloor() { return core::data->offsetFloor; }
void game::set_offsetCurrentFloor(int value) { core::data->offsetFloor = value; }
bool game::bl_lastFloor() { return offsetCurrentFloor() == core::maxOffsetFloor; }
// With a gap of 5, floors 5 and 10 are boss floors, and 4 and 9 the camps before them. Floor 0
// would pass as a boss floor too, so floors have to start at 1.
bool game::bl_bossFloor() { return offsetCurrentFloor() % core::bossFloorGap == 0; }
bool game::bl_campFloor() { return offsetCurrentFloor() % core::bossFloorGap == core::bossFloorGap - 1; }
bool game::bl_tut0() { return realCurrentFloor() == 1 && core::totalPlayCount() == 1; }
bool game::bl_lastDifficult() { return core::data->currentDifficult == core::maxDifficult; }
bool game::bl_lastAct() { return currentAct() == core::maxAct; }
// A continueFloor of 0 means that there is none.
bool game::bl_continueFloor() const { return continueFloor > 0 && continueFloor == offsetCurrentFloor(); }
// One is taken off first so that the boss floor still belongs to its own part: with a gap of 5,
// floors 1 to 5 give 1 and floor 6 gives 2.
int game::currentSubAct() { return (offsetCurrentFloor() - 1) / core::bossFloorGap + 1; }
int game::currentAct() { return core::data->currentAct; }
int game::leftReviveCount() { return core::data->leftReviveCount; }
void game::set_leftReviveCount(int value) { core::data->leftReviveCount = value; }
bool game::bossIsDeathSave() { return core::data->bossIsDeathSave; }
void game::set_bossIsDeathSave(bool value) { core::data->bossIsDeathSave = value; }

int game::currentDiffR() {
    return verse::getDiffR(core::data->currentWorld, core::data->currentDifficult, currentAct());
}

int game::realCurrentFloor() {
    return verse::getRealFloor(currentDiffR(), core::maxOffsetFloor, offsetCurrentFloor());
}

int game::realStartFloor() { return verse::getRealFloor(currentDiffR(), core::maxOffsetFloor, 1); }

// The floor number has to rise first, since the map, the record and the boss check all read it.
// Arriving comes last because it saves.
void game::stageClear() {
    set_offsetCurrentFloor(offsetCurrentFloor() + 1);
    // The mark left by the boss before must not hold for the one on this floor.
    if (bl_bossFloor()) set_bossIsDeathSave(false);
    start(co_loadMap());
    if (realCurrentFloor() > core::recordRealFloor()) core::set_recordRealFloor(realCurrentFloor());
    arriveOnFloor();
}

// Loads the named map at once instead of through co_loadMap, and so has to hold the picture
// itself.
void game::moveToSpecialFloor(int floorN, const std::string& mapPath, floor_type type,
                              const std::string& conceptCode) {
    set_offsetCurrentFloor(floorN);
    map::instance()->loadMap(mapPath, type, true, conceptCode);
    arriveOnFloor();
    engine::app().hold_picture();
}

// Shared by both ways of arriving. The save stands at the end, when the experience for the floor
// has been added.
void game::arriveOnFloor() {
    hero::instance()->stopShot();
    core::set_reward_accountExp(engine::saturating_add(core::reward_accountExp(), accountExpPerFloor));
    oneMoreHeroTurn = true;
    save();
}

// Goes without arriveOnFloor, so the jump neither earns experience nor saves. Numbers outside 1 to
// 30 are ignored.
void game::moveToFloor(int n) {
    if (n < 1 || n > deepestDebugFloor) return;
    set_offsetCurrentFloor(n);
    start(co_loadMap());
}

void game::loadStage() { map::instance()->loadMapFromSave(); }

void game::loadMap(int /*n*/) { start(co_loadMap()); }

Routine game::co_loadMap() {
    // Hidden for a frame, so that no trail is drawn across the jump to the new entrance.
    const Ref<Object> look = hero::instance()->tr_skin_anchor;
    look->set_active(false);
    // A failure while building is caught here; if it ended the routine, the hero would stay
    // hidden.
    verse::tryAction(buildPresentFloor, "loadMap");
    // Drawing the whole new floor for the first time as well would make this frame the longest of all: the
    // last floor's picture stays for it, and the next frame shows the new one.
    engine::app().hold_picture();

    // No ad when continueFloor names this very camp.
    if (bl_campFloor() && !bl_continueFloor()) {
        const auto ads = kestamAdNetwork::instance();
        if (ads && ads->showsInterstitials()) ads->showInterstitialAd();
    }

    co_await engine::next_frame();
    // The hero may have gone during the frame that was waited for.
    if (look) look->set_active(true);
}

void game::actClear() {
    // A copy, so that the listeners called next cannot change what the progress is measured
    // against.
    const data_play run = *core::data;
    OnActClear.raise(run.currentWorld, run.currentDifficult, run.currentAct);
    OnGameEnd.raise();

    if (!inFirstAct()) reportSettings();
    core::AnalyticsReport(engine::format("Act{0}_ClearWhen", core::currentRealAct()),
                          {{"itemGrade", core::avgWearGrade()}});
    core::instance()->set_flag_openRatePop(true);

    const bool firstClear = advanceProgress(*core::instance(), run);
    // Acts count from 1 and the story lists from 0. An act without an entry makes at() throw.
    const auto story = static_cast<size_t>(core::currentRealAct() - 1);
    storyCut::instance()->startStory(story_end_txt.at(story), story_end_img.at(story), firstClear);
}

void game::save() {
    core::instance()->save_play();
    // Removing has to follow the saving, which would otherwise write the dead hero's run anew.
    if (heroIsDead()) core::instance()->removePlaySave(true);
}

// For a living hero the end of the game is not raised, as the run is only left.
void game::exitToLobby() {
    if (heroIsDead()) OnGameEnd.raise();
    core::instance()->exitPlayGame();
}

void game::on_pause(bool paused) {
    if (!paused || !core::instance()) return;
    // Saves before the checks below, so that a pause in camp or during an ad is covered as well.
    save();
    const auto ads = kestamAdNetwork::instance();
    // An ad can cause the pause itself, and the options should not be waiting behind it.
    if ((ads && ads->wasTryShowAds) || bl_campFloor()) return;
    ui_manager::open("option");
    anal_closeApp();
}

void game::on_quit() {
    if (!core::instance()) return;
    anal_closeApp();
    // The listeners hear of the end before save() removes the run.
    if (heroIsDead()) OnGameEnd.raise();
    save();
}

}  // namespace murko
