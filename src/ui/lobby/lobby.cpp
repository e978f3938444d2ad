/*
 * Runs the lobby scene from its creation to its saves. On start it may ask about a saved run or a
 * rating, then makes the hero on display, starts the hero's idle routine and connects the bag.
 * From then on each frame keeps the hero on its slot and spends a small slice of time on glyphs
 * and then on the loading doors. Menu clicks change selectedBottomMenu, which decides whether the
 * hero is visible. Runs, acts and saves are handed to core, so little here outlives the scene.
 */
#include "ui/lobby/lobby.h"

#include <chrono>
#include <string>

#include "engine/anim/animator.h"
#include "engine/content/template.h"
#include "engine/content/type.h"
#include "engine/storage/auto_save.h"
#include "engine/storage/storage.h"
#include "engine/text/fonts.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "equipment/inventory.h"
#include "equipment/itemGenerator.h"
#include "record/core.h"
#include "record/strings/labels.h"
#include "record/strings/localStr.h"
#include "ui/common/platform_widgets.h"
#include "ui/common/pop_message.h"
#include "ui/common/ui_manager.h"
#include "ui/lobby/act_choice.h"
#include "ui/lobby/ui_home.h"
#include "ui/shop/ui_unboxing.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

// Indexed by hero_angleN, so the two entries must stay in step with the 0 and 1 it flips between.
constexpr float heroFacing[] = {-70, -100};
constexpr int neverAskForRating = 999;
constexpr int testGift = 500000, testExp = 50000;

// One step of the idle show: the animation state, whether the weapon's code is appended to it,
// whether it is played from 0, and how long to wait before the next step.
struct idle_step {
    const char* state;
    bool withWeapon, restart;
    float seconds;
};
// The waits add up to 16 seconds: 4, then 0.45 + 3.55, then 4, then 1.5 + 2.5. The hero changes
// its facing once per pass, so a changed wait also moves the turn.
constexpr idle_step idleLoop[] = {
    {"attack", true, true, 4}, {"roll", true, false, 0.45f}, {"idle", false, false, 3.55f},
    {"wave", false, true, 4},  {"run", false, true, 1.5f},   {"idle", false, false, 2.5f},
};

void play(const hero& model, const idle_step& step) {
    const std::string state = step.state + (step.withWeapon ? model.aniWeaponCode() : "");
    if (step.restart) {
        model.ani()->play(state, 0);
    } else {
        model.ani()->play(state);
    }
}

// "no" goes first and "yes" second, which is why both callbacks below take n == 1 for consent.
// Swapping the two would turn a refusal into a yes.
void askNoOrYes(std::string_view key) {
    pop_message::instance()->open(localStr::getStr(key), localStr::getStr("no"), localStr::getStr("yes"));
}

}  // namespace

void lobby::describe(Type<lobby>& type) {
    type.field("ar_mainPanel", &lobby::ar_mainPanel);
    type.field("heroLayer", &lobby::heroLayer);
    type.operation("onClickBottomMenu", &lobby::onClickBottomMenu);
    type.operation("selectAct", &lobby::selectAct);
    type.operation("startGame", &lobby::startGame);
    type.operation("continueGame", &lobby::continueGame);
    type.operation("save", &lobby::save);
    type.operation("resetAll", &lobby::resetAll);
    type.operation("makeRandomItem_ToLobbyInven", &lobby::makeRandomItem_ToLobbyInven);
    type.operation("test_getGold", &lobby::test_getGold);
    type.operation("test_getDia", &lobby::test_getDia);
    type.operation("test_getExp", &lobby::test_getExp);
    type.operation("test_series100", &lobby::test_series100);
}
ENGINE_COMPONENT(lobby);
ENGINE_COMPONENT(lobbyHeroSlot);

void lobby::on_create() {
    become_instance();
    core::instance()->set_scene(core::en_scene::lobby);
}

void lobby::on_start() {
    core& record = *core::instance();
    // A saved run takes precedence. The rating flag is then left set, so that question waits for a
    // later start of the lobby instead of being lost.
    if (core::canContinue()) {
        askToContinue();
    } else if (record.flag_openRatePop()) {
        record.set_flag_openRatePop(false);
        askForRating();
    }

    makeLobbyHero();
    // The hero is made before the routine starts, because the routine dereferences lobbyHero in
    // its first step. It stays hidden until showLobbyHero() finds a page that shows it.
    lobbyHero->set_active(false);
    start(co_heroIdle());
    // Connecting the bag sums the stats of the hero just made, as every check of the bag does: summing them
    // before it as well only did the same work twice.
    inventory::instance()->connectToUi();
    // Reading the flag also clears it, so the reward opens once even if the lobby starts again.
    if (std::exchange(record.bl_firstDeathReward, false)) ui_unboxing::instance()->openFirstDeathReward();
}

void lobby::on_frame() {
    // The hero is a child of the UI root and not of the slot, so it has to be moved after the slot
    // by hand.
    if (lobbyHero && lobbyHeroSlot::tr) lobbyHero->set_position(lobbyHeroSlot::tr->position());
    prepareSomeTexts();
}

void lobby::prepareSomeTexts() {
    // Little enough to leave most of a slow phone's frame to the lobby itself.
    constexpr auto slice = std::chrono::microseconds(1500);
    using Clock = std::chrono::steady_clock;
    // The end is fixed before any gathering, so gathering, glyphs and doors share one slice and
    // don't get one each.
    const Clock::time_point end = Clock::now() + slice;
    // Unless work is spread, all at once, so that what a frame draws never hangs on the machine's pace.
    const bool spread = engine::app().spreads_work();
    // Not in the first frame, which enters the lobby and has enough to do. Gathering is part of the slice,
    // and looking through the whole tree takes longer than one.
    if (framesShown == 0) shownFrom = engine::time().frame;
    // The counter goes 0, 1, 2 and stops there, so gathering begins once, in the second frame.
    if (framesShown < 2 && ++framesShown == 2) gathering.emplace(object());
    if (gathering) {
        // An unfinished gathering keeps its place for the next frame. Without spreading, the limit
        // is the latest time there is, so it isn't cut short by the clock.
        if (!gathering->advance(spread ? end : Clock::time_point::max())) return;
        for (ShownText& shown : gathering->take()) textsToPrepare.push_back(std::move(shown));
        gathering.reset();
    }
    if (framesShown < 2) return;
    auto& fonts = engine::app().system<engine::Fonts>();
    // The clock is read before each text and not during it, so the last one may run past the
    // slice. Whatever is left stays queued in order.
    while (!textsToPrepare.empty() && (!spread || Clock::now() < end)) {
        fonts.prepare(textsToPrepare.front().text, textsToPrepare.front().font, textsToPrepare.front().rich);
        textsToPrepare.pop_front();
    }
    if (textsToPrepare.empty() && (!spread || Clock::now() < end))
        prepareDoors(spread ? end : Clock::time_point::max());
}

void lobby::prepareDoors(std::chrono::steady_clock::time_point until) {
    // Not in the lobby's first frames, whose drawing is long the first time.
    constexpr int firstFrame = 30;
    // Counted in engine frames from the lobby's first: if that was frame 100, the doors begin at
    // frame 130 at the earliest. Once advance() reports that it is done, this returns at once.
    if (doorsPrepared || engine::time().frame < shownFrom + firstFrame) return;
    doorsPrepared = doors.advance(until);
}

void lobby::on_pause(bool paused) {
    // Resuming also arrives here, with false, and saves nothing.
    if (paused) save();
}

void lobby::askToContinue() {
    // Any button number but 1 discards the saved run for good, so a new button in this message
    // would need its own case.
    pop_message::OnButton.add(*this, [this](int n) {
        if (n == 1) return continueGame();
        core::instance()->removePlaySave(true);
        pop_message::instance()->close();
    });
    askNoOrYes("m_wantPlayLoad");
    pop_message::instance()->requireAnswer();
}

void lobby::askForRating() {
    pop_message::OnButton.add(*this, [this](int n) {
        if (n != 1) return;
        // Written only on a yes; a no leaves the stored count as it was.
        core::mainFile().set("try_openRatePop", neverAskForRating);
        get<urlLink_platform>()->link();
    });
    askNoOrYes("pleaseRate");
}

// Overwrites lobbyHero without destroying the hero it held, so a caller that replaces one destroys
// it first, as checkLobbyHero() does.
void lobby::makeLobbyHero() {
    lobbyHero = engine::instantiate(core::instance()->selectedHeroPre(), ui_manager::box_ui());
    // Only the hero of a run is saved.
    lobbyHero->get<engine::AutoSave>()->remove();
    // Placed right behind heroLayer among the siblings: with the layer at 3, the hero goes to 4
    // and is drawn over it but under what follows.
    lobbyHero->set_sibling_index(heroLayer->sibling_index() + 1);
    lobbyHero->set_euler({75, 0, 0});
    hero_lobbyHero = lobbyHero->get<hero>();
    hero_lobbyHero->tr_skin_anchor->set_local_position({0, -0.49f, 0});
    hero_lobbyHero->tr_skin_anchor->set_local_scale(Vec3::all(1.2f));
    hero_lobbyHero->shadow->set_active(false);
    hero_angleN = 0;
    hero_lobbyHero->headTo(heroFacing[hero_angleN]);
}

void lobby::showLobbyHero() {
    lobbyHero->set_local_scale(Vec3::all(lobbyHeroSize));
    lobbyHero->set_active(pageShowsHero());
    hero_lobbyHero->checkStats(false, false);
}

// Reads lobbyHero afresh at each step, so a hero swapped in meanwhile joins at the next one. While
// the hero is hidden the waits go on and only the animations are skipped.
Routine lobby::co_heroIdle() {
    while (true) {
        for (const idle_step& step : idleLoop) {
            if (lobbyHero->active()) play(*hero_lobbyHero, step);
            co_await engine::seconds(step.seconds);
        }
        // Turns 0 into 1 and 1 into 0, so the facing goes from -70 to -100 and back.
        hero_angleN = 1 - hero_angleN;
        hero_lobbyHero->headTo(heroFacing[hero_angleN]);
    }
}

void lobby::onClickBottomMenu(int n) {
    // Looked up before anything changes: an index outside the list, negative ones included, throws
    // here and leaves the current page as it was.
    Object& chosen = *ar_mainPanel.at(static_cast<size_t>(n));
    selectedBottomMenu = n;
    for (const Ref<Object>& panel : ar_mainPanel) panel->set_active(false);
    chosen.set_active(true);
    if (!lobbyHero) makeLobbyHero();
    showLobbyHero();
}

void lobby::checkLobbyHero() {
    // The new hero starts at the first facing again, and showLobbyHero() hides it if the current
    // page has no hero.
    if (lobbyHero) lobbyHero->destroy();
    makeLobbyHero();
    showLobbyHero();
}

void lobby::selectAct(int n) {
    if (!isActOpen(n)) return;
    core::instance()->selectAct(n);
    // Must come before the close. check() notes the new stage as the one on show, and the list,
    // when disabled, selects the noted stage again; closing first would bring back the old one.
    ui_home::instance()->check();
    ui_manager::close("home/selectAct");
}

void lobby::startGame() { core::instance()->startGame(); }
void lobby::continueGame() { core::instance()->continueGame(); }
void lobby::resetAll() { core::instance()->resetAll(); }

void lobby::save() {
    // A restore from the cloud destroys the record a frame before it replaces the lobby.
    if (const Ref<core> record = core::instance()) record->save_lobby();
}

void lobby::makeRandomItem_ToLobbyInven() {
    // With no free slot nothing is made, so neither the save nor the bag's check runs.
    if (inventory::left_wear_inventory_slot_num() <= 0) return;
    core& record = *core::instance();
    Object* item = itemGenerator::instance()->makeRandomItem(&*record.box_wear_inven, -1, -1, "", -1, -1);
    item->set_local_position({});
    record.save_wear();
    inventory::instance()->check(false);
}

void lobby::test_getGold() { core::instance()->addCoin(testGift); }
void lobby::test_getDia() { core::instance()->addDia(testGift); }
void lobby::test_getExp() { core::instance()->getAccountExp(testExp); }

}  // namespace murko
