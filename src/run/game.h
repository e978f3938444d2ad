#pragma once

#include <optional>

#include "record/common.h"
#include "record/data_play.h"

namespace murko {

/// Controls one run: its start, whose turn it is, the way from floor to floor, and its end.
class game : public Component, public single<game> {
public:
    static void describe(Type<game>& type);
    static Ref<game> instance() { return find_instance(); }

    static inline Event<> OnTurnChanged;
    /// Follows OnTurnChanged when the hero is on turn.
    static inline Event<> OnTurnCycle;
    static inline Event<> OnLoadComplete;
    /// World, difficulty, act.
    static inline Event<int, int, int> OnActClear;
    static inline Event<> OnGameEnd;
    static inline PerApp<bool> loadComplete;
    static constexpr int heroTurnN = 0;

    // By real act - 1. An empty intro picture means that the act has no intro.
    std::vector<std::string> story_intro_img, story_end_txt, story_end_img;

    std::vector<Ref<Object>> ar_turnUnit;  ///< the hero, then the monsters in the order they came
    int turnN = 0;
    int continueFloor = -1;    ///< the floor that a continued run was saved on
    int turnFreeze_timer = 0;  ///< frames in which the turn may not pass
    bool bl_pause = false;     ///< holds the time scale at 0
    /// While a menu sets this, it is the time scale and slow motion waits. A pause still overrides it.
    std::optional<float> menuTimeScale;
    bool bl_debug_immortal = false;
    bool bl_debug_affact100 = false;

    int totalUnitN() const { return static_cast<int>(ar_turnUnit.size()); }
    Ref<Object> currentTurnUnit() const;
    int coin() const { return _coin; }
    void set_coin(int value);

    // These read the run record alone.
    static int offsetCurrentFloor();
    static void set_offsetCurrentFloor(int value);
    static bool bl_lastFloor();
    static bool bl_bossFloor();
    static bool bl_campFloor();
    static bool bl_tut0();
    /// The hints that the tutorial's floor shows over the game.
    static constexpr const char* tutorialHints = "tut/tut0";
    static bool bl_lastDifficult();
    static bool bl_lastAct();
    static int currentSubAct();
    static int currentAct();
    static int currentDiffR();
    static int realCurrentFloor();
    static int realStartFloor();
    static int leftReviveCount();
    static void set_leftReviveCount(int value);
    static bool bossIsDeathSave();
    static void set_bossIsDeathSave(bool value);

    static bool bl_enemyAlert();
    static bool bl_bossAlive();
    static bool bl_bossFighting();
    bool bl_continueFloor() const;
    /// True while anything still moves or acts, which holds the next turn.
    bool getIsSimulating() const;

    void tryNextTurn();
    void nextTurn();
    void resetTurn() { turnN = 0; }
    void turnFreezeByFrame(int frames) { turnFreeze_timer = frames; }
    /// `frames` is counted at 60 a second.
    void startSlowMotion(int frames, float timeScale);

    void stageClear();
    void moveToFloor(int n);
    void moveToSpecialFloor(int floorN, const std::string& mapPath, floor_type type,
                            const std::string& conceptCode);
    void loadStage();
    void loadMap(int n);
    void actClear();
    void save();
    void exitToLobby();
    void OnSkillBook();
    /// The story that a new run of the act shows as it begins, until the hero has seen it: its picture,
    /// or empty when there is none to show.
    std::string introStoryPicture() const;
    /// That story's text, or empty when it shows none.
    std::string introStoryText() const;

    void testKillAll();
    void testLevelUp();
    void testGetCoin();
    void testGetDmg();
    void debug_immortal();
    void debug_affact100();
    void debug_starve();
    void debug_card();

private:
    void on_create() override;
    void on_start() override { start(co_start()); }
    void on_frame() override;
    void on_pause(bool paused) override;
    void on_quit() override;

    Routine co_start();
    Routine co_prepareWayOut();
    void playIntroStory();
    void beginNewRun();
    Routine co_tryNextTurn();
    static bool takesTurns(const Ref<Object>& entry);
    Routine co_loadMap();
    void arriveOnFloor();
    float stepSlowMotion();

    int _coin = 0;
    int slowTimer = -1;  ///< frames of slow motion left
    float slow = 0.3f;
    bool oneMoreHeroTurn = false;  ///< so that the hero opens every floor
    bool trying_nextTurn = false;
};

}  // namespace murko
