/*
 * Leads a new player through the tutorial floor as a chain of steps. Each frame, enterStep runs
 * once if the step has changed, and then runStep tells how far to move on: 0 stays, 1 goes to the
 * next step, 2 passes one over. Taps arrive through a callback and are noted for the next frame.
 * As soon as the game no longer reports this tutorial, whatever the step, the controls are given
 * back and the object is destroyed.
 */
#include "run/tutorial/tut0.h"

#include "engine/content/type.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/widgets/widget.h"
#include "equipment/equip.h"
#include "equipment/hero_equip.h"
#include "record/strings/localStr.h"
#include "record/verse.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/tutorial/guides.h"
#include "run/tutorial/storyCut.h"
#include "ui/common/androidEscape.h"
#include "ui/common/ui_manager.h"
#include "units/camera/heroCam.h"
#include "units/control/playerControl.h"
#include "units/damage/detector.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

// Places of the layout "special/tut".
constexpr Vec2 firstWalk{-1, -4.5f}, secondRoomDoor{2, -0.75f}, floorExit{1.75f, 4};

constexpr const char* skillBar = "main/skillBar";
constexpr size_t standingBackHandlers = 2;  // any more belong to a pop-up
constexpr Vec2 hintMargin{70, 380};         // keeps a hint on the screen and clear of the display

bool fingerDown() { return engine::app().system<engine::Input>().pointer_down(); }
// A chest that is missing and one that is inactive both count as gone.
bool chestIsThere() {
    const Object* chest = map::instance()->box_item->find("chest");
    return chest && chest->active();
}

// Looks the monster up anew on each call, so no step holds on to one that has died. Tagged objects
// without an enemy component are passed over.
const enemy* livingMonster(std::string_view name) {
    for (const Object* found : engine::find_all_with_tag("enemy")) {
        const enemy* monster = found->get<enemy>();
        if (found->name() == name && monster && !monster->bl_death()) return monster;
    }
    return nullptr;
}

// A monster that has gone must not be waited for.
bool secondMonsterRevealed() {
    const enemy* monster = livingMonster("monTut1");
    return !monster || !monster->bl_veil();
}

// A monster that is gone counts as having warned, so the step can end. One without a detector does
// not, and the step goes on waiting.
bool secondMonsterWarns() {
    const enemy* monster = livingMonster("monTut1");
    if (!monster) return true;
    const detector* zone = monster->object().get_below<detector>();
    return zone && zone->visible();
}

// The weapon that it needs may have been taken off, and the step holds the hero still.
bool firstSkillIsBarred() {
    const Ref<Object> skill = hero_equip::instance()->ar_skillSlot[0];
    // An empty slot counts as barred too. Outside the hero's turn the answer is no, so the step
    // does not end early.
    return hero::instance()->bl_myTurn() && !(skill && skill->get<equip>()->bl_canSkill());
}

void say(std::string_view key) { ui_gameNotice::show(localStr::getStr(key)); }

void spotlight(std::string_view path, std::string_view key) {
    say(key);
    ui_deemMask::show(ui_manager::getGbj(path)->position());
}

}  // namespace

void tut0::describe(Type<tut0>& type) {
    type.field("tut_tap", &tut0::tut_tap);
    type.field("tut_drag", &tut0::tut_drag);
}
ENGINE_COMPONENT(tut0);

void tut0::on_create() {
    // Only noted here; on_frame judges the tap within the step that is then running.
    playerControl::OnTap.add(*this, [this] { taped = true; });
    // Over the display, under every pop-up.
    object().set_sibling_index(ui_manager::getGbj("main")->sibling_index() + 1);
}

void tut0::on_frame() {
    if (!game::bl_tut0()) return finish();
    const int now = static_cast<int>(step);
    // Stores the present step while comparing it with the former one, so enterStep runs once for
    // each change. A step that is passed over never gets its enterStep.
    if (std::exchange(prevStep, now) != now) enterStep();
    // Steps advance by arithmetic, so the order of en_step is the order of the lesson; a value put
    // in between shifts what a return of 1 or 2 leads to.
    step = static_cast<en_step>(now + runStep());
    // A tap lives for one frame, so one made during the story cannot later answer tapToWalk.
    taped = false;
}

// Makes the changes that a step needs once, at its start. Steps build on each other: what one
// switches on or holds back stays so until a later one, or finish, reverses it.
void tut0::enterStep() {
    using enum en_step;
    hero& pupil = *hero::instance();
    switch (step) {
        case story:
            pupil.m_canControl = false;
            playerControl::instance()->canControlCam = false;
            tut_tap->set_active(false);
            tut_drag->set_active(false);
            ui_gameNotice::hide();
            ui_manager::close(skillBar);
            break;
        case tapToWalk:
            say("tut0_00");
            tut_tap->set_active(true);
            pupil.m_canControl = false;
            break;
        case walking:
        case awaitWarning:
            tut_tap->set_active(false);
            ui_gameNotice::hide();
            break;
        case pullToShoot: say("tut0_0"); break;
        case firstShot:
            playerControl::instance()->canControlCam = true;
            tut_drag->set_active(false);
            ui_gameNotice::hide();
            break;
        case fightFirst: say("tut0_1"); break;
        case findSecond:
            say("tut0_2");
            tut_tap->set_active(true);
            break;
        case dodge: say("tut0_3"); break;
        case dodging:
        case findExit: ui_gameNotice::hide(); break;
        case useSkill:
            // The bar was closed during the story and must be open before the spotlight asks for
            // the place of a slot in it.
            ui_manager::open(skillBar);
            pupil.m_canControl = false;
            spotlight("main/skillBar/box_slot_skill/bt_slot_skillBar (0)", "tut0_4");
            break;
        case fightSecond:
            pupil.m_canControl = true;
            ui_deemMask::hide();
            break;
        case chestCounter:
            // With the chest already gone nothing is said, and runStep leaves the step in the same
            // frame.
            if (chestIsThere()) spotlight("main/info/tx_chest", "tut0_5");
            break;
        case openChest:
            if (chestIsThere()) say("tut0_6");
            ui_deemMask::hide();
            break;
    }
}

// Does the work that a step needs every frame and returns the number of steps to advance.
int tut0::runStep() {
    using enum en_step;
    hero& pupil = *hero::instance();
    const auto when = [](bool done) { return done ? 1 : 0; };
    switch (step) {
        case story: return when(!storyCut::instance()->isActive());
        case tapToWalk:
            pointAt(firstWalk);
            // The hero walks to the marked place, wherever on the screen the tap fell.
            if (taped) pupil.startTargetMove(firstWalk);
            return when(taped);
        // Control stays off during the walk and comes back in the frame in which the hero has
        // arrived.
        case walking: pupil.m_canControl = !pupil.bl_targetMove; return when(!pupil.bl_targetMove);
        case pullToShoot:
            // The drag hint makes way for a finger on the screen and for an open pop-up, which
            // shows as a third back handler.
            tut_drag->set_active(!fingerDown() &&
                                 androidEscapeBase::ar_focus->size() <= standingBackHandlers);
            return when(pupil.fuel() > 0);
        case firstShot:
        case dodging: return when(pupil.bl_myTurn() && pupil.canControl());
        // If the first monster is dead and the second revealed in the same frame, the sum is 2 and
        // the step after this one is passed over. Either alone gives 1.
        case fightFirst: return when(!livingMonster("monTut0")) + when(secondMonsterRevealed());
        case findSecond: pointAt(secondRoomDoor); return when(secondMonsterRevealed());
        case awaitWarning: return when(secondMonsterWarns());
        case dodge: return when(pupil.fuel() > 0);
        case useSkill: return when(pupil.skillComboCount() > 0 || firstSkillIsBarred());
        case fightSecond: return when(!livingMonster("monTut1"));
        // A touch is enough to move on, as this step only shows the counter.
        case chestCounter: return when(!chestIsThere() || fingerDown());
        case openChest: return when(!chestIsThere());
        // The last step never advances; the tutorial ends through the check in on_frame.
        case findExit: guideToExit(); return 0;
    }
    return 0;
}

// Runs every frame, since the pop-ups can open and close again. The hidden bar is the sign that
// the hint has to come back, so the text is set once and its highlight does not restart each
// frame.
void tut0::guideToExit() {
    pointAt(floorExit);
    if (ui_manager::isOpen("nextFloor") || ui_manager::isOpen("skillup/pop")) {
        tut_tap->set_active(false);
        ui_gameNotice::hide();
    } else if (!ui_gameNotice::instance()->bl_show()) {
        tut_tap->set_active(true);
        say("tut0_7");
    }
}

void tut0::pointAt(Vec2 floorPoint) {
    const Vec2 spot = verse::worldPosToUiPos(floorPoint, *heroCam::instance()->cam);
    // A widget of 1080 by 1920 gives limits of 470 and 580 either way from the centre. A target
    // beyond them is marked at the nearest edge of that area.
    const Vec2 reach = get<engine::Widget>()->size() / 2 - hintMargin;
    tut_tap->set_local_position(
        {engine::clamp(spot.x, -reach.x, reach.x), engine::clamp(spot.y, -reach.y, reach.y), 0});
}

void tut0::finish() {
    // The floor can be left from any step, and whatever that step held back must not stay so.
    hero::instance()->m_canControl = true;
    playerControl::instance()->canControlCam = true;
    // The story step closed the bar, and a player who leaves before the skill step would otherwise
    // go on without it.
    ui_manager::open(skillBar);
    ui_gameNotice::hide();
    ui_deemMask::hide();
    object().destroy();
}

}  // namespace murko
