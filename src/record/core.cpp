// The record's life: how it comes up, follows the scenes and keeps the preferences. What it holds is in
// core_account.cpp and core_items.cpp, and its part in a run in core_run.cpp.
#include "record/core.h"

#include <algorithm>

#include "engine/base/build_settings.h"
#include "engine/content/type.h"
#include "engine/draw/light.h"
#include "engine/services/services.h"
#include "engine/storage/auto_save.h"
#include "engine/storage/settings.h"
#include "engine/storage/storage.h"
#include "record/clock_check.h"
#include "record/quests/quest_manager.h"
#include "record/startup/versionPatch.h"
#include "record/verse.h"

namespace murko {
namespace {

using engine::app, engine::prefs;

// Gives 2 for the languages in the list and 1 for the others. It matters only until a style is
// stored: `artStyle` asks once and keeps the answer.
int defaultArtStyle(engine::Language language) {
    using enum engine::Language;
    constexpr std::array bigEyed{japanese, korean,     chinese,   chinese_simplified, chinese_traditional,
                                 thai,     indonesian, vietnamese};
    return std::ranges::count(bigEyed, language) > 0 ? 2 : 1;
}

}  // namespace

void core::describe(Type<core>& type) {
    type.field("forcedTestMode", &core::forcedTestMode);
    type.field("box_inven", &core::box_inven);
    type.field("box_equip", &core::box_equip);
    type.field("box_series", &core::box_series);
    type.field("box_wear_inven", &core::box_wear_inven);
    type.field("box_rune", &core::box_rune);
    type.field("ar_envLitColor_lobby", &core::ar_envLitColor_lobby);
    type.field("ar_envLitColor_game", &core::ar_envLitColor_game);
    type.field("ar_itemGradeColor_frame", &core::ar_itemGradeColor_frame);
    type.field("ar_itemGradeColor_name", &core::ar_itemGradeColor_name);
    type.field("ar_eventBossPath", &core::ar_eventBossPath);
    type.field("ar_path_hero", &core::ar_path_hero);
    type.field("ar_heroWeaponN", &core::ar_heroWeaponN);
}
ENGINE_COMPONENT(core);

void core::on_create() {
    // Any further copy of the component stops here, so it neither listens for loaded scenes nor
    // creates holders a second time.
    if (!become_lasting_instance()) return;
    checkIsTestDevice();
    versionPatch::awakePatch();
    // A main file on disk means an earlier start. On a first start nothing is written here, and
    // `isNewDevice` falls back on its default of true.
    if (mainFile().exists()) set_isNewDevice(false);
    // Stores the value it has just read; the call is made for its other effect, which sets the
    // frame rate.
    set_lowQualityMode(lowQualityMode());
    app().scene_loaded.add(*this, &core::SceneManager_sceneLoaded);
    // Child n must belong to hero n: `box_wear_equip`, `save_wear` and `load_wear` find a hero's
    // holder by this index alone.
    for (int code = 0; code < heroCount(); ++code)
        Object::create(engine::format("wear{0}", code), &*box_equip);
    // The daily quests are made before the lobby has finished loading, and their reward follows the level.
    load_account();
    // Relies on the progress in the main file and replaces the zeros that the selection starts
    // with.
    selectAllToLast();

    app().system<clock_check>();
    engine::service<engine::ServiceRuntime>().start();
    app().device().keep_awake = true;
    app().set_log_output(false);
}

void core::on_start() {
    hideAllItem();
    // Uses `inventory` and `itemGenerator` through their instances, so both must exist by now, as
    // must the holders made in `on_create`.
    load_wear();
    versionPatch::patch();
    setEnvLit();
}

void core::checkIsTestDevice() const {
    const std::string& id = app().device().identifier;
    // An empty identifier never matches, even if the list has an empty entry. Any one of the
    // field, the setting and the list is enough to make a test device.
    const bool listed = !id.empty() && std::ranges::count(engine::build_settings().test_devices, id) > 0;
    *isTestDevice = forcedTestMode || engine::setting<bool>("forcedTestMode") || listed;
}

void core::SceneManager_sceneLoaded(const std::string& name) {
    if (name == "lobby") {
        bl_continueGame = false;
        // The balances are read before a leftover run is closed, since its pay is added to the
        // values in memory.
        load_lobby();
        closeLeftoverRun();
        // Keeps what the run has counted.
        if (quest_manager::instance()) quest_manager::instance()->saveChanges();
    } else if (name == "game") {
        hideAllItem();
        // Set by `continueGame` before the scene change. A run started by `startGame` finds it
        // false and loads nothing.
        if (bl_continueGame) load_play();
    }
    // The light follows `_scene`, not the name passed in, so a scene that is neither lobby nor
    // game gets it too.
    setEnvLit();
}

void core::set_scene(en_scene value) {
    _scene = value;
    // Lifts the block that `exitPlayGame` puts on `save_play`. Nothing else clears it, so each
    // scene has to report its kind here.
    _runLeft = false;
    if (value == en_scene::game) {
        // From here the scene's automatic save writes to the run's file, apart from the main
        // record.
        aimAutoSave(path_saveFileName_play);
        hideAllItem();
    } else {
        bl_continueGame = false;
        aimAutoSave(path_saveFileName_item);
    }
    // Raised last, so that listeners find the scene, the flags and the save target already
    // changed.
    OnSceneChanged.raise();
}

void core::loadScene(std::string name) {
    // Only noted here: the scene loaded next is the loading scene, and the destination waits in
    // this field.
    nextScene = std::move(name);
    app().load_scene("sceneLoad");
}

void core::setEnvLit(const EnvLit& colors) { engine::ambient_light() = {colors[0], colors[1], colors[2]}; }

void core::setEnvLit() {
    // Static, yet it needs the record to exist, because the colors belong to the instance.
    const core& record = *instance();
    setEnvLit(record._scene == en_scene::lobby ? record.ar_envLitColor_lobby : record.ar_envLitColor_game);
}

engine::SaveFile& core::mainFile() { return engine::save_file(path_saveFileName); }

engine::SaveFile& core::playFile() { return engine::save_file(path_saveFileName_play); }

std::string core::byte_data() { return mainFile().bytes(); }

engine::AutoSaveManager* core::autoSaveManager() { return engine::find_component<engine::AutoSaveManager>(); }

// Returns null when the scene has no manager, so callers can aim and test in one statement. The
// manager stays aimed at the file after the call.
engine::AutoSaveManager* core::aimAutoSave(const std::string& file) {
    engine::AutoSaveManager* manager = autoSaveManager();
    if (manager) manager->file = file;
    return manager;
}

void core::save_lobby() {
    if (const auto* manager = aimAutoSave(path_saveFileName)) manager->save();
}

void core::load_lobby() {
    load_account();
    load_rune();
}

void core::resetAll() {
    nowResetAll = true;
    // Has to come before the removals, or the save would create the main file again.
    save_lobby();
    mainFile().remove();
    playFile().remove();
    prefs().remove();
}

bool core::lowQualityMode() { return verse::ToBool(prefs().get("lowQualityMode", 0)); }

void core::set_lowQualityMode(bool on) {
    prefs().set("lowQualityMode", verse::ToInt(on));
    engine::time().target_frame_rate = on ? 30 : 60;
}

int core::artStyle() {
    // The default is stored on first reading, so changing the device's language later does not
    // switch the portraits.
    if (!prefs().has("artStyle")) set_artStyle(defaultArtStyle(app().device().language));
    // Bounds whatever the preferences hold: a stored 0 reads as 1, and a stored 7 as 2.
    return std::clamp(prefs().get("artStyle", 1), 1, 2);
}

// Lets a caller step through the styles by passing the present one plus 1: 2 + 1 wraps around to
// 1.
void core::set_artStyle(int style) { prefs().set("artStyle", style >= 3 ? 1 : style); }

int core::totalPlayCount() { return prefs().get("totalPlayCount", 0); }

void core::set_totalPlayCount(int value) { prefs().set("totalPlayCount", value); }

bool core::oneTimeAutoSetting() { return verse::ToBool(prefs().get("oneTimeAutoSetting", 0)); }

void core::set_oneTimeAutoSetting(bool on) { prefs().set("oneTimeAutoSetting", verse::ToInt(on)); }

bool core::isNewDevice() { return mainFile().get("isNewDevice", true); }

void core::set_isNewDevice(bool value) { mainFile().set("isNewDevice", value); }

void core::set_flag_openRatePop(bool due) {
    constexpr int mostPrompts = 3;
    if (due) {
        const int attempt = mainFile().get("try_openRatePop", 1);
        // The stored number is the next attempt, starting at 1. Attempts 1, 2 and 3 pass and leave
        // 4 behind, after which raising the flag changes nothing. Lowering it skips this block and
        // uses up no attempt.
        if (attempt > mostPrompts) return;
        mainFile().set("try_openRatePop", attempt + 1);
    }
    _flag_openRatePop = due;
}

}  // namespace murko
