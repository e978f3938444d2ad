#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/value.h"
#include "record/common.h"
#include "record/data_play.h"
#include "record/reward.h"

namespace engine {
class AutoSaveManager;
class SaveFile;
}  // namespace engine

namespace murko {

class equip;

/// The player's record: balances, progress, heroes and their items. It also starts, saves and settles runs.
/// It comes with the first lobby and lasts as long as the application. Setters store at once.
class core : public Component, public single<core> {
public:
    enum class en_scene { lobby, game };
    enum class en_gachaType { unique, legend, legendWeapon, legendArmor, legendAcc };
    using EnvLit = std::array<Color, 3>;  ///< sky, equator, ground

    static constexpr int bossFloorGap = 5;
    static constexpr int bossNum = 3;
    static constexpr int actGap = 15;
    static constexpr int maxOffsetFloor = 15;
    static constexpr int maxWorld = 2;
    static constexpr int maxDifficult = 2;
    static constexpr int maxAct = 3;
    static constexpr int maxLv = 45;
    static constexpr int runeNum = 16;
    static constexpr float eventBossLvOffset = 1.5f;

    static inline const std::string path_saveFileName = "murkoSd.json";
    static inline const std::string path_saveFileName_item = path_saveFileName;
    static inline const std::string path_saveFileName_play = "murkoSd_play.json";

    // They mark what changes in an item's description.
    static inline const std::string str_changeIcon = "<color=#33ff33>→</color>";
    static inline const std::string str_changeL = "<color=#33ff33>[</color>";
    static inline const std::string str_changeR = "<color=#33ff33>]</color>";

    static inline PerApp<data_play> data;
    static inline PerApp<bool> isTestDevice;
    static inline Event<> OnSceneChanged;

    static void describe(engine::Type<core>& type);

    bool forcedTestMode = false;
    Ref<Object> box_inven;       ///< above the bag
    Ref<Object> box_equip;       ///< child n holds what hero n wears
    Ref<Object> box_series;      ///< the set bonuses in force
    Ref<Object> box_wear_inven;  ///< the bag
    Ref<Object> box_rune;
    EnvLit ar_envLitColor_lobby;
    EnvLit ar_envLitColor_game;
    std::vector<Color> ar_itemGradeColor_frame;  ///< by grade - 1
    std::vector<Color> ar_itemGradeColor_name;   ///< by grade - 1
    std::vector<std::string> ar_eventBossPath;
    std::vector<std::string> ar_path_hero;  ///< below "hero/", by hero code
    std::vector<int> ar_heroWeaponN;        ///< each hero's first weapon type
    std::vector<std::string> ar_seriesCode{"attack", "critChance", "dmgReduce", "dmgRefl", "magic", "suck"};
    std::vector<std::vector<float>> ar_gachaPer{{40, 35, 20, 5}, {0, 0, 0, 75, 20, 5}};

    std::vector<int> ar_runeSetting;  ///< the selected hero's rune levels
    Template start_hero;
    std::string nextScene;
    bool startCard = false;
    bool bl_continueGame = false;
    bool bl_firstDeathReward = false;
    bool nowResetAll = false;  ///< the record was wiped, and must not be written back

    int coin() const { return _coin; }
    void set_coin(int value);
    int dia() const { return _dia; }
    void set_dia(int value);
    /// Credits through these saturate instead of overflowing.
    void addCoin(int amount);
    void addDia(int amount);
    /// Pays it, and shows it flying across the screen.
    void getReward(const reward& paid);
    /// Percent by grade - 1; null for a value that is no kind of box.
    const std::vector<float>* getGachaPertable(en_gachaType type) const;

    int accountLv() const { return _accountLv; }
    void set_accountLv(int value);
    std::uint64_t accountExp() const { return _accountExp; }
    void set_accountExp(std::uint64_t value);
    std::uint64_t accountMaxExp() const { return _accountMaxExp; }
    void set_accountMaxExp(std::uint64_t value);
    /// The experience that the present level takes to complete.
    std::uint64_t calculateMaxExpGap() const;
    void getAccountExp(std::uint64_t amount);

    int accountLastWorld() const;
    /// One more than maxWorld once everything is cleared.
    int accountLastWorldData() const;
    void set_accountLastWorld(int value);
    int accountLastDifficult() const;
    void set_accountLastDifficult(int value);
    int accountLastAct() const;
    void set_accountLastAct(int value);

    int selectedWorldCode() const { return _selectedWorldCode; }
    void set_selectedWorldCode(int value);
    int selectedDifficultCode() const { return _selectedDifficultCode; }
    void set_selectedDifficultCode(int value);
    int selectedActCode() const { return _selectedActCode; }
    void set_selectedActCode(int value);
    void selectAct(int act) { set_selectedActCode(act); }
    void selectAllToLast();
    /// The run's act counted through both worlds, 1 to 6.
    static int currentRealAct();

    int recordCombatPower() const;
    void set_recordCombatPower(int value);
    void checkMaxCombatPower();
    void reportScore_combatPower();
    static int recordRealFloor();
    static void set_recordRealFloor(int value);
    static float avgWearGrade();

    int heroCount() const { return static_cast<int>(ar_path_hero.size()); }
    int selectedHeroCode() const;
    void selectHero(int code);
    Template getHeroPre(int code) const;
    Template selectedHeroPre() const { return getHeroPre(selectedHeroCode()); }

    /// Holds what the selected hero wears.
    Ref<Object> box_wear_equip() const;
    equip* getCurrentHeroEquipedWearByWearN(int wearN) const;
    /// What each hero wears, then the bag.
    std::vector<equip*> getAllWear() const;
    void checkBasicEquip();
    /// Copies ahead, for the lobby being loaded, the first weapons that `checkBasicEquip` gives as a first
    /// start's record starts. Nothing once a record is there.
    static void prepareBasicEquip();
    void hideAllItem();
    void save_wear();
    void load_wear();
    static int totalInvenPage();
    static void set_totalInvenPage(int value);
    static bool event_firstSeriesItem();
    static void set_event_firstSeriesItem(bool value);

    int totalRunePoint() const { return _accountLv; }
    int usedRunePoint() const;
    int leftRunePoint() const { return totalRunePoint() - usedRunePoint(); }
    static std::vector<int> default_runsetting() { return std::vector<int>(runeNum); }
    void load_rune();
    void save_rune();
    void updateRuneLv();
    void resetRuneSetting();

    static bool lowQualityMode();
    static void set_lowQualityMode(bool on);
    /// Which of the two sets of portraits is shown: 1 or 2.
    static int artStyle();
    static void set_artStyle(int style);
    static int totalPlayCount();
    static void set_totalPlayCount(int value);
    static bool oneTimeAutoSetting();
    static void set_oneTimeAutoSetting(bool on);
    static bool isNewDevice();
    static void set_isNewDevice(bool value);
    bool flag_openRatePop() const { return _flag_openRatePop; }
    /// Raising it works three times in a record's life.
    void set_flag_openRatePop(bool due);

    en_scene scene() const { return _scene; }
    void set_scene(en_scene value);
    /// By way of the loading scene.
    void loadScene(std::string name);
    static void setEnvLit(const EnvLit& colors);
    /// The light of the present kind of scene.
    static void setEnvLit();

    void startGame(bool withCard = false);
    void startGame(Template heroPre, int world, int difficult, int act, bool withCard);
    /// Whether a run is saved whole, with its floor and its hero.
    static bool canContinue();
    void continueGame();
    void exitPlayGame();
    /// Pays what the saved run earned and deletes it. In a run that goes on, the gold paid leaves the run.
    void removePlaySave(bool bl_reportScore);
    void save_play();
    void load_play();
    static int play_coin();
    static void set_play_coin(int value);
    static int reward_accountExp();
    static void set_reward_accountExp(int value);

    static engine::SaveFile& mainFile();
    static engine::SaveFile& playFile();
    static std::string byte_data();
    /// The scene's, if it has one.
    static engine::AutoSaveManager* autoSaveManager();
    void save_lobby();
    void load_lobby();
    /// Deletes every save file and preference. What is in memory stays until the next start.
    void resetAll();

    /// Sends nothing from a test device.
    static void AnalyticsReport(const std::string& name, const engine::Value::Map& values = {});

private:
    void on_create() override;
    void on_start() override;
    void checkIsTestDevice() const;
    void SceneManager_sceneLoaded(const std::string& name);
    /// Points the scene's automatic save, if it has one, at that file.
    static engine::AutoSaveManager* aimAutoSave(const std::string& file);
    void load_account();
    /// Deletes a run file that was paid just before a crash, and settles one that cannot be continued.
    void closeLeftoverRun();
    Routine co_load_play();

    int _coin = 0;
    int _dia = 0;
    int _accountLv = 0;
    std::uint64_t _accountExp = 0;
    std::uint64_t _accountMaxExp = 0;
    int _selectedWorldCode = 0;
    int _selectedDifficultCode = 0;
    int _selectedActCode = 0;
    en_scene _scene = en_scene::lobby;
    bool _flag_openRatePop = false;
    bool _runLeft = false;  ///< a pause on the way out must not save the settled run again

    // Read on first use; below 0 until then.
    mutable int _accountLastWorld = -1;
    mutable int _accountLastDifficult = -1;
    mutable int _accountLastAct = -1;
    mutable int _maxCombatPower = -1;
};

/// The lobby's C as its template holds it, once that template has been built behind a loading screen; none
/// before.
template <class C>
const C* inBuiltLobby() {
    const Template scene = Template::find("scene/lobby");
    return scene && scene.built() ? scene.prototype().get_below<C>(engine::Search::all) : nullptr;
}

}  // namespace murko
