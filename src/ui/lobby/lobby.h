#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

#include "record/common.h"
#include "record/startup/scene_prep.h"
#include "record/strings/labels.h"

namespace murko {

class hero;

/// Controls the lobby: what it asks on arrival, the pages of the bottom menu and the hero on display.
class lobby : public Component, public single<lobby> {
public:
    static constexpr float lobbyHeroSize = 450;

    static void describe(Type<lobby>& type);

    std::vector<Ref<Object>> ar_mainPanel;  ///< by menu index: home, equipment, runes, shop
    Ref<Object> heroLayer;                  ///< the child of the UI root that the hero is drawn just after
    int selectedBottomMenu = 0;
    Ref<Object> lobbyHero;
    Ref<hero> hero_lobbyHero;
    int hero_angleN = 0;             ///< which of its two facings the hero has
    bool bl_test_series100 = false;  ///< for developers: all gear that can join a set does

    void onClickBottomMenu(int n);
    /// Puts the newly selected hero on display.
    void checkLobbyHero();
    /// Does nothing for a locked act.
    void selectAct(int n);
    void startGame();
    void continueGame();
    void save();
    void resetAll();

    void makeRandomItem_ToLobbyInven();
    void test_getGold();
    void test_getDia();
    void test_getExp();
    void test_series100() { bl_test_series100 = !bl_test_series100; }

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_pause(bool paused) override;
    void on_quit() override { save(); }

    void askToContinue();
    void askForRating();
    bool pageShowsHero() const { return selectedBottomMenu == 1 || selectedBottomMenu == 2; }
    void makeLobbyHero();
    void showLobbyHero();
    Routine co_heroIdle();
    /// Draws the glyphs of the next texts in the queue, for a moment of each frame.
    void prepareSomeTexts();

    /// The lobby's texts, gathered from its second frame on. A lobby entered without a loading screen, as
    /// after a change of language, may not have their glyphs yet, and its first pages opened would draw
    /// them in one frame; those that its loading screen prepared cost a lookup.
    std::optional<TextGathering> gathering;
    std::deque<ShownText> textsToPrepare;
    int framesShown = 0;
    /// Then the loading doors that leaving the lobby shows, so that their first frame only enters them:
    /// their scene built, the glyphs of the tips they may show drawn as the lobby's are and its models baked.
    /// Their pictures are not handed to the renderer here: they took the room of the lobby's pages not yet
    /// opened, whose first frame then read theirs again.
    void prepareDoors(std::chrono::steady_clock::time_point until);
    DoorsAhead doors;
    bool doorsPrepared = false;
    std::int64_t shownFrom = 0;  ///< the lobby's first frame
};

/// Where the hero on display stands.
class lobbyHeroSlot : public Component {
public:
    static inline Ref<Object> tr;  ///< the one enabled last

private:
    void on_enable() override { tr = object(); }
};

}  // namespace murko
