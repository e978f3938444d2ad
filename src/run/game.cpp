// The run's start, its turns and its time scale. Floors and the run's end are in game_floors.cpp.
#include "run/game.h"

#include <algorithm>
#include <chrono>

#include "engine/content/type.h"
#include "engine/storage/save_file.h"
#include "equipment/hero_equip.h"
#include "equipment/skills/equip_skill.h"
#include "record/core.h"
#include "record/startup/scene_prep.h"
#include "run/gameUtil.h"
#include "run/tutorial/storyCut.h"
#include "ui/common/ui_manager.h"
#include "ui/run/ui_skillup.h"
#include "units/camera/heroCam.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

constexpr int maxCoin = 99999;
constexpr int slowMotionRampFrames = 5;

/// From frames at 60 a second to frames at the game's rate.
int atFrameRate(int frames) {
    return engine::round_to_int(static_cast<float>(frames * engine::time().target_frame_rate) / 60);
}

bool anyLivingMonster(bool (enemy::*test)() const) {
    return std::ranges::any_of(engine::find_all_with_tag("enemy"), [test](const Object* found) {
        const enemy* monster = found->get<enemy>();
        return monster && !monster->bl_death() && (monster->*test)();
    });
}

bool anySkillSimulating(const Ref<Object>& holder) {
    return holder && std::ranges::any_of(holder->get_all_below<equip_skill>(), &equip_skill::bl_simulating);
}

void createHero(const core& record) {
    if (record.bl_continueGame) return;
    if (record.start_hero) core::data->heroCode = record.selectedHeroCode();
    engine::instantiate(record.start_hero ? record.start_hero : record.selectedHeroPre());
}

}  // namespace

void game::describe(Type<game>& type) {
    type.field("story_intro_img", &game::story_intro_img);
    type.field("story_end_txt", &game::story_end_txt);
    type.field("story_end_img", &game::story_end_img);
    type.operation("stageClear", &game::stageClear);
    type.operation("actClear", &game::actClear);
    type.operation("moveToFloor", &game::moveToFloor);
    type.operation("exitToLobby", &game::exitToLobby);
    type.operation("OnSkillBook", &game::OnSkillBook);
    type.operation("testKillAll", &game::testKillAll);
    type.operation("testLevelUp", &game::testLevelUp);
    type.operation("testGetCoin", &game::testGetCoin);
    type.operation("testGetDmg", &game::testGetDmg);
    type.operation("debug_immortal", &game::debug_immortal);
    type.operation("debug_affact100", &game::debug_affact100);
    type.operation("debug_starve", &game::debug_starve);
    type.operation("debug_card", &game::debug_card);
}
ENGINE_COMPONENT(game);

void game::set_coin(int value) { _coin = std::min(value, maxCoin); }

bool game::bl_enemyAlert() { return anyLivingMonster(&enemy::alert); }

bool game::bl_bossAlive() { return anyLivingMonster(&enemy::isBoss); }

bool game::bl_bossFighting() {
    if (!bl_bossAlive()) return false;
    const enemy* first = engine::find_with_tag("enemy")->get<enemy>();
    return first && !first->bl_veil();
}

void game::OnSkillBook() { ui_skillup::instance()->open(2, 2); }

void game::on_create() {
    become_instance();
    if (const auto record = core::instance()) {
        record->set_scene(core::en_scene::game);
        createHero(*record);
    }
    set_coin(core::play_coin());
}

// A continued run is restored alongside: its objects before the first step, its turn list after the second.
Routine game::co_start() {
    const Ref<core> record = core::instance();
    if (!record) co_return;
    const bool continued = record->bl_continueGame;
    if (continued) {
        continueFloor = offsetCurrentFloor();
    } else {
        core::AnalyticsReport(engine::format("Act{0}_StartWhen", core::currentRealAct()),
                              {{"itemGrade", core::avgWearGrade()}});
        playIntroStory();
    }
    // The first floor is built at the end of this frame, after its drawing, which could only show the fog:
    // the doors' last picture stays up for it instead, and the next frame shows the floor as before.
    engine::app().hold_picture();
    co_await engine::end_of_frame();

    if (continued) {
        loadStage();
    } else {
        beginNewRun();
    }
    OnTurnChanged.raise();
    co_await engine::end_of_frame();

    if (!continued && record->startCard) gameUtil::spawnItem("card", hero::instance()->position().xy(), 0.3f);
    record->bl_continueGame = false;
    if (OnLoadComplete.has_listeners()) {
        OnLoadComplete.raise();
        *loadComplete = true;
    }
    start(co_prepareWayOut());
}

// The doors that the run is left through are built during play, from a second into the run, so that the frame
// that shows them has little to do besides clearing the run's scene. When work is not spread, all at once.
// When it is, a slice at the end of each frame, after its gui step: if the frame's time so far, less its
// drawing, is under 1.2 ms, up to 0.3 ms more but not past the 1.2 ms.
Routine game::co_prepareWayOut() {
    using Clock = std::chrono::steady_clock;
    constexpr auto roomInFrame = std::chrono::microseconds(1200);
    constexpr auto slice = std::chrono::microseconds(300);
    co_await engine::real_seconds(1);
    DoorsAhead doors;
    if (!engine::app().spreads_work()) {
        while (!doors.advance(Clock::time_point::max())) {
        }
        co_return;
    }
    for (;;) {
        co_await engine::end_of_frame();
        const auto now = Clock::now();
        const auto share = now - engine::time().began - engine::time().drawing;
        if (share < roomInFrame && doors.advance(now + std::min<Clock::duration>(slice, roomInFrame - share)))
            co_return;
    }
}

namespace {

std::string introStoryCode() { return engine::format("story_intro{0}", core::currentRealAct()); }

std::string introStorySeenKey() {
    return engine::format("{0}_hero{1}", introStoryCode(), core::instance()->selectedHeroCode());
}

}  // namespace

std::string game::introStoryPicture() const {
    const int act = core::currentRealAct();
    if (std::ssize(story_intro_img) < act || core::mainFile().has(introStorySeenKey())) return {};
    return story_intro_img[static_cast<size_t>(act - 1)];
}

std::string game::introStoryText() const { return introStoryPicture().empty() ? "" : introStoryCode(); }

void game::playIntroStory() {
    const std::string picture = introStoryPicture();
    if (picture.empty()) return;
    storyCut::instance()->startStory(introStoryCode(), picture, false);
    core::mainFile().set(introStorySeenKey(), 1);
}

void game::beginNewRun() {
    hero_equip::instance()->startingSetup();
    set_offsetCurrentFloor(1);
    start(co_loadMap());
    if (bl_tut0()) engine::instantiate(Template::load(tutorialHints), ui_manager::box_ui());
}

void game::on_frame() {
    float& scale = engine::time().scale;
    if (bl_pause) {
        scale = 0;
    } else {
        scale = menuTimeScale ? *menuTimeScale : stepSlowMotion();
    }
    if (turnFreeze_timer > 0) --turnFreeze_timer;
}

/// This frame's time scale, which eases back to 1 over the last frames of a slow motion.
float game::stepSlowMotion() {
    if (slowTimer < 0) return 1;
    const int left = slowTimer--;
    const int ramp = atFrameRate(slowMotionRampFrames);
    if (left >= ramp) return slow;
    return engine::lerp(slow, 1.0f, 1 - static_cast<float>(left) / static_cast<float>(ramp));
}

void game::startSlowMotion(int frames, float timeScale) {
    slow = timeScale;
    slowTimer = std::max(slowTimer, atFrameRate(frames));
}

Ref<Object> game::currentTurnUnit() const {
    return turnN < totalUnitN() ? ar_turnUnit[static_cast<size_t>(turnN)] : Ref<Object>();
}

bool game::getIsSimulating() const {
    if (turnFreeze_timer > 0 || engine::find_with_tag("bullet")) return true;
    if (const auto rig = heroCam::instance(); rig && rig->freeCam_anchor->active()) return true;
    return anySkillSimulating(hero_equip::instance()->box_equip) ||
           anySkillSimulating(core::instance()->box_wear_equip());
}

void game::tryNextTurn() {
    if (!trying_nextTurn) start(co_tryNextTurn());
}

Routine game::co_tryNextTurn() {
    trying_nextTurn = true;
    do {
        co_await engine::end_of_frame();
    } while (getIsSimulating());
    if (turnN == heroTurnN) gameUtil::event_OnEndTurn();
    co_await engine::next_frame();
    // No sooner: a floor change in this last frame would pass the turn a second time.
    trying_nextTurn = false;
    nextTurn();
}

void game::nextTurn() {
    const auto advance = [this] { turnN = turnN + 1 < totalUnitN() ? turnN + 1 : heroTurnN; };
    if (turnN == heroTurnN && oneMoreHeroTurn) {
        oneMoreHeroTurn = false;
    } else {
        advance();
    }
    for (int skips = 0; skips < totalUnitN() && !takesTurns(currentTurnUnit()); ++skips) advance();

    OnTurnChanged.raise();
    if (const Ref<Object> onTurn = currentTurnUnit(); onTurn && onTurn->get<hero>()) OnTurnCycle.raise();
}

/// The hero does even when dead, so that the cycle waits there for a revive.
bool game::takesTurns(const Ref<Object>& entry) {
    if (!entry) return false;
    const unit* actor = entry->get<unit>();
    return actor && (actor->type() == obj::en_type::hero || !actor->bl_death());
}

}  // namespace murko
