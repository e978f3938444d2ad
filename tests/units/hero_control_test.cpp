/*
 * Plays finger gestures into a running game and checks what the aiming, walking, camera and model
 * code make of them. Input goes in through player(), some frames are stepped, and the outcome is
 * read back from me(), the camera rig or the playerControl instance. A run must be started first,
 * since those objects are dereferenced without a check. Tests that span several turns wait for the
 * hero's next turn before acting again, because a shot or a walk uses up the current one.
 */
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/content/resources.h"
#include "engine/draw/camera.h"
#include "engine/draw/line.h"
#include "engine/draw/mesh.h"
#include "run/floor/block.h"
#include "run/game.h"
#include "support/hero_fixture.h"
#include "units/camera/heroCam.h"
#include "units/camera/resolution_manager.h"
#include "units/control/aimLine.h"
#include "units/control/playerControl.h"
#include "units/hero/heroSkin.h"

namespace murko {
namespace {

// Touch coordinates, not world ones. Pulls are given as pixel offsets from here, with positive y
// pointing down the screen.
constexpr Vec2 middle{270, 420};

// HeroCamera and HeroLook are aliases of this one class, so the tests are reported under three
// suite names but share these helpers.
class HeroControl : public test::HeroTest {
protected:
    // Dereferences the singleton unchecked, so it may be used only while a run is on. After a run
    // has been left, ask heroCam::instance() instead, which is then null.
    static heroCam& rig() { return *heroCam::instance(); }

    // The world point goes through the camera to the screen and from there to touch coordinates,
    // so the tap lands on the same floor spot whatever the camera's heading and zoom are at that
    // moment.
    void tap_floor(Vec2 point) {
        player().tap(player().touch_position(rig().cam->world_to_screen(point).xy()));
    }
    void wait_for_walk() {
        player().wait_until([] { return !me().bl_targetMove; }, "the end of the walk");
    }
};
using HeroCamera = HeroControl;
using HeroLook = HeroControl;

TEST_F(HeroControl, AQuarterOfTheScreenIsAFullPullAndTheShotGoesAgainstIt) {
    start_plain();
    const playerControl& control = *playerControl::instance();
    player().press(middle);
    // 240 pixels make a full pull: 120 / 240 gives 0.5, 240 gives 1, and 330 is capped at 1
    // instead of reaching 1.375.
    for (const auto& [pixels, fuel] : {std::pair{120.0f, 0.5f}, {240, 1}, {330, 1}}) {
        player().move(middle + Vec2{0, pixels});
        EXPECT_NEAR(control.dragFuel, fuel, 1e-3f);
    }
    player().release();
    EXPECT_GT(me().fuel(), 0.9f);
    // The pull runs straight down the screen, yet the shot is 20 degrees off world up, because the
    // direction is taken relative to the turned camera and not to the world axes.
    EXPECT_NEAR(signed_angle({0, 1}, me().dir), 20, 0.1f);
    EXPECT_EQ(rig().subZoom, 0);
}

TEST_F(HeroControl, APullThatIsTakenBackOrInterruptedLeavesTurnAndCameraAlone) {
    start_plain();
    player().press(middle);
    player().move(middle + Vec2{0, 200});
    // Taking the pull back to 10 pixels leaves 10 / 240, about 0.04 of fuel, which is too little
    // to shoot, so the release must not spend the turn.
    player().move(middle + Vec2{0, 10});
    player().release();
    EXPECT_TRUE(me().canControl());

    player().press(middle);
    player().move(middle + Vec2{0, 200});
    // A second finger landing during a full-strength pull cancels it. Lifting both fingers
    // afterwards must not fire the 200-pixel pull that was already built up.
    player().press(middle + Vec2{100, 0}, 1);
    player().release(1);
    player().release();
    EXPECT_TRUE(me().canControl());
    EXPECT_EQ(rig().subZoom, 0);

    player().press(middle);
    player().move(middle + Vec2{0, 200});
    // Losing focus ends the touch without a release event from the finger. The two steps give a
    // wrongly fired shot time to show up as lost control.
    player().send(engine::input_event::FocusLost{});
    player().step(2);
    EXPECT_TRUE(me().canControl()) << "a cancelled touch is no release";
    EXPECT_EQ(rig().subZoom, 0);
}

TEST_F(HeroControl, APullTooShortToShootShowsItsBarAtTheHeroAndLettingGoDoesNothing) {
    start_plain();
    const heroAimLine& bar = *playerControl::instance()->aimLine;
    player().press(middle);
    // Even 12 pixels, or 12 / 240 = 0.05 of fuel, is below the shooting threshold. The bar still
    // appears at that length, but only its first part.
    for (const float pixels : {4.0f, 12.0f}) {
        player().move(middle + Vec2{0, pixels});
        player().step(2);
        ASSERT_TRUE(bar.ar_bar[0]->active()) << pixels;
        EXPECT_FALSE(bar.ar_bar[1]->active());
        const Object& ring = *bar.ar_bar[0]->find("ring");
        EXPECT_LT(distance(ring.position().xy(), me().position().xy()), 1e-3f);
        EXPECT_NEAR(ring.world_scale().y, 1, 1e-3f) << "the ring keeps its size however short the pull";
    }
    player().release();
    player().step(2);
    EXPECT_TRUE(me().canControl());
    EXPECT_EQ(me().fuel(), 0);
    EXPECT_FALSE(bar.gbj_skin->active());
}

TEST_F(HeroControl, APressNeverInheritsThePreviousPull) {
    start_plain();
    // A real 60-pixel pull fires a shot, which leaves pull data behind that the next press has to
    // clear.
    player().drag(middle, middle + Vec2{0, 60});
    wait_for_my_turn();
    Object& area = playerControl::instance()->object();
    // Down and up are sent straight to the touch area with no movement between them. If the
    // earlier pull were still stored, this release would fire it again and fuel would not be 0.
    area.notify_pointer(engine::PointerEvent::down, {});
    area.notify_pointer(engine::PointerEvent::up, {});
    EXPECT_EQ(me().fuel(), 0);
}

TEST_F(HeroControl, TheGuideReflectsOffAWallAndStopsAtADoor) {
    start_plain();
    for (const auto& [code, segments] : {std::pair{map::BLOCKCODE_HARD, 2U}, {map::BLOCKCODE_DOOR, 1U}}) {
        map::grid codes = open_floor();
        // Fills row 24 in all columns, so the guide meets the obstacle whatever its sideways
        // drift.
        for (auto& column : codes) column[24] = code;
        build_bare_floor(codes);
        player().press(middle);
        player().move(middle + Vec2{0, 200});
        std::vector<Vec3> ends;
        // The guide's segments are scene roots of their own. The last point of each is collected
        // in root order, so ends[0] is the segment leaving the hero and ends[1] the reflected one.
        for (const Object* root : engine::scene_roots()) {
            if (const auto* line = root->get<engine::LineRenderer>()) ends.push_back(line->points.back());
        }
        ASSERT_EQ(ends.size(), segments);
        // The line stops where the hero's centre would, one radius short of the face at 0.875. The
        // door gets the looser tolerance of 0.1.
        EXPECT_NEAR(ends[0].y, 0.875f - hero::radius, segments == 2 ? 1e-3f : 0.1f);
        // The reflected segment is 0.8 long and leaves at the same 20 degrees from vertical, whose
        // cosine is 0.9397. It starts near 0.83 and comes down by about 0.752, ending near 0.078.
        if (segments == 2) EXPECT_NEAR(ends[1].y, 0.83f - 0.8f * 0.9397f, 1e-3f);
        // Moving back to the start before letting go cancels the pull, so the hero has neither
        // moved nor spent the turn when the second obstacle is tried.
        player().move(middle);
        player().release();
    }
}

TEST_F(HeroControl, ATapWalksThroughADoorAndEndsTheTurn) {
    map::grid codes = open_floor();
    // Row 23 becomes a solid wall whose only opening is the door in column 13, so reaching the far
    // side proves that the walk went through the door.
    for (auto& column : codes) column[23] = map::BLOCKCODE_HARD;
    codes[13][23] = map::BLOCKCODE_DOOR;
    start_plain(codes);
    tap_floor({0.5f, 2});
    ASSERT_TRUE(me().bl_targetMove);
    wait_for_walk();
    EXPECT_LE(distance(me().position().xy(), Vec2{0.5f, 2}), 0.11f);
    EXPECT_EQ(me().stemina(), 29);
    EXPECT_FALSE(me().canControl());
    wait_for_my_turn();
}

TEST_F(HeroControl, AWalkIsCutShortByATapOrByAlertMonstersAndRefusedAfterASkill) {
    start_plain();
    tap_floor({0, 3});
    player().step(5);
    // While a walk is under way, a tap anywhere stops it and does not set a new target. Five
    // frames in, the hero is still far from y = 3.
    player().tap(middle);
    EXPECT_FALSE(me().bl_targetMove);
    EXPECT_LT(me().position().y, 1);
    wait_for_my_turn();

    me().object().set_position({});
    enemy& dummy = add_dummy({5, 20});
    player().step(2);
    dummy.set_alert(true);
    me().startTargetMove({0, 4});
    wait_for_walk();
    // 2.5 * 0.0056 * 2.8 is 0.0392 a frame, and 43 frames of that make about 1.69. The alert
    // monster therefore ends the walk well short of the target at y = 4.
    EXPECT_NEAR(me().position().y, 43 * 2.5f * 0.0056f * 2.8f, 0.01f);
    wait_for_my_turn();

    // One skill use is taken off, as if a skill had been played this turn. The hero stands near y
    // = 1.69, so the walk to the origin is refused for the skill and not because he is already
    // there.
    --me().leftSkillUseCount;
    me().startTargetMove({0, 0});
    EXPECT_TRUE(me().canControl());
}

TEST_F(HeroCamera, ZoomsTurnsPansAndComesBack) {
    start_plain();
    const float size = rig().cam->size;
    rig().zoom(0.1f);
    rig().rot(22);
    player().step(2);
    EXPECT_FLOAT_EQ(rig().cam->size, size + 3);
    EXPECT_EQ(rig().pixelEf->size, 6);
    EXPECT_NEAR(rig().heading(), 65, 0.01f);

    rig().move({80, 0});
    player().step();
    EXPECT_NE(rig().position(), me().position());
    // The first toggle undoes the zoom and the pan and returns to the starting size, the second
    // goes to 5.5, and the third comes back. The rig is over the hero again after each one.
    for (const float expected : {size, 5.5f, size}) {
        rig().toggleMode();
        player().step();
        EXPECT_EQ(rig().position(), me().position());
        EXPECT_FLOAT_EQ(rig().cam->size, expected);
    }
}

TEST_F(HeroCamera, TheFloorFollowsTwoFingersOrALongPress) {
    start_plain();
    // The hero stands still throughout, so any change in his touch position measures how far the
    // floor has moved under the fingers.
    const auto heroOnScreen = [this] {
        return player().touch_position(rig().cam->world_to_screen(me().position()).xy());
    };
    const Vec2 sweep{-60, 90}, apart{100, 0};

    player().press(middle);
    // Holding the finger still for a second turns the press into a floor drag. Without the wait,
    // the same movement would be a pull for a shot.
    player().wait_seconds(1);
    Vec2 before = heroOnScreen();
    player().move(middle + sweep);
    player().release();
    EXPECT_LT(distance(heroOnScreen() - before, sweep), 1) << heroOnScreen() - before;

    // An odd heading and another zoom show that the floor follows the fingers one to one whatever
    // the view. Both fingers make the same sweep, so there is no pinch or twist to disturb the
    // result.
    rig().set_heading(155);
    rig().zoomTo(6);
    player().press(middle);
    player().press(middle + apart, 1);
    before = heroOnScreen();
    for (const auto& [id, start] : {std::pair{0, middle}, {1, middle + apart}}) {
        player().send(engine::input_event::Finger{id, engine::TouchPhase::moved,
                                                  player().screen_position(start + sweep)});
    }
    player().step(2);
    EXPECT_LT(distance(heroOnScreen() - before, sweep), 1) << heroOnScreen() - before;
}

// A left scene's objects are freed over the frames after it, so its gestures must not outlive it.
TEST_F(HeroCamera, FingersStillOnTheFloorAsTheRunIsLeftMoveNoCameraThatIsGone) {
    start_plain();
    const Vec2 apart{100, 0};
    player().press(middle);
    player().press(middle + apart, 1);
    game::instance()->exitToLobby();
    for (int frame = 1; frame <= 4; ++frame) {
        for (const auto& [id, start] : {std::pair{0, middle}, {1, middle + apart}}) {
            // The fingers move apart by 10 pixels each per frame, so the gap grows from 100 to 180
            // by frame 4. That is a pinch, which would reach for the camera's zoom if the gesture
            // were still connected.
            const Vec2 spread = id == 0 ? Vec2{-10.0f * frame, 0} : Vec2{10.0f * frame, 0};
            player().send(engine::input_event::Finger{id, engine::TouchPhase::moved,
                                                      player().screen_position(start + spread)});
        }
        player().step(1);
    }
    player().release(1);
    player().release();
    EXPECT_FALSE(heroCam::instance());
}

TEST_F(HeroCamera, ACloseUpRunsThroughAPauseAndHoldsTheTurn) {
    start_plain(open_floor(), {.size = {540, 1200}});
    EXPECT_FLOAT_EQ(resolution_manager::instance()->fovRatio, 1.2f);
    game::instance()->bl_pause = true;
    rig().moveToCharacter();
    player().step(40);
    EXPECT_NEAR(distance(rig().freeCam->local_position(), Vec3{0, -2.5f, -1.5f}), 0, 1e-3f);

    // A second dialog that opens while the camera is on its way back keeps it.
    rig().moveToOrigin();
    player().step(10);
    rig().moveToCharacter();
    // Sixty frames are more than the forty a full return takes. If the interrupted return could
    // still finish, it would have switched the simulating flag off by now.
    player().step(60);
    EXPECT_TRUE(game::instance()->getIsSimulating());
    rig().moveToOrigin();
    player().step(40);
    EXPECT_FALSE(game::instance()->getIsSimulating());
}

TEST_F(HeroCamera, ABossKillEndsWithTheCameraBackAndTheArenaOpen) {
    start_run();
    game::instance()->moveToFloor(5);
    player().step(5);
    // Destroyed doors are left out, since their objects may still be found by tag.
    const auto bossDoors = [] {
        return std::ranges::count_if(engine::find_all_with_tag("block"), [](const Object* object) {
            return object->get<block>()->isBossDoor && !object->get<block>()->isDestroyed;
        });
    };
    // Without doors at the start, the final count of 0 would prove nothing.
    ASSERT_GT(bossDoors(), 0);
    game::instance()->testKillAll();
    player().wait_seconds(4);
    EXPECT_TRUE(rig().freeCam_anchor->active());
    EXPECT_EQ(rig().freeCam_anchor->position(), me().position());
    // A reference to the live mask, not a copy, so the last check sees what the next close-up has
    // changed in it.
    const LayerMask& seen = rig().freeCam->get<engine::Camera>()->layers;
    EXPECT_TRUE(seen.has(me().object().layer()));
    EXPECT_FALSE(seen.has(16));
    EXPECT_GT(bossDoors(), 0);
    player().wait_seconds(3.5f);
    EXPECT_FALSE(rig().freeCam_anchor->active());
    EXPECT_EQ(bossDoors(), 0);
    rig().moveToCharacter();
    EXPECT_TRUE(seen.has(16) && seen.has(11)) << "the next close-up shows monsters and map events";
}

TEST_F(HeroLook, AFormTakesOverTheModelAndItsAnimationsUntilItEnds) {
    start_plain();
    // Registers a template from text. Its animation names carry no weapon suffix, which is why the
    // state is expected to be plain "run" while the form lasts.
    engine::resources().add_file(
        "test/form.yaml",
        "Animator: {animations: {idle: {length: 1}, run: {length: 1}, attack: {length: 1}}}");
    me().setForm(Template::load("test/form"));
    me().startShot({1, 0}, 0.3f);
    player().step(2);
    EXPECT_EQ(me().ani()->state(), "run");
    EXPECT_FALSE(me().tr_skin_style->active());

    me().setForm({});
    // The suffix has a leading space because it is appended to a state name, as in "run -1" for a
    // hero without a weapon.
    EXPECT_EQ(me().aniWeaponCode(), " -1");
    player().step();
    EXPECT_TRUE(me().tr_skin_style->active());
}

TEST_F(HeroLook, EveryPieceOfGearShowsAloneAndEveryWeaponHasItsMoves) {
    start_plain();
    heroSkin& look = *me().heroSkin;
    // Joins "parent/mesh" for the enabled meshes with no separator. An exact match therefore
    // proves that the expected piece is shown and also that nothing else is.
    const auto shown = [&](const Object& holder) {
        std::string names;
        for (const engine::Mesh* mesh : holder.get_all_below<engine::Mesh>()) {
            if (mesh->enabled()) names += mesh->object().parent()->name() + "/" + mesh->object().name();
        }
        return names;
    };
    const Object& handL = *look.root->find_descendant("handL");
    const Object& handR = *look.root->find_descendant("handR");
    const std::string weapons[] = {"axe", "dagger", "spear", "staff", "sword", "bow"};
    for (int tier = 1; tier <= 3; ++tier) {
        for (int n = 0; n < 6; ++n) {
            const std::string code = engine::format("{0}-{1}", tier, n + 1);
            look.setHead("wear/1_head/" + code);
            look.setBody("wear/2_body/" + code);
            EXPECT_EQ(shown(*look.box_skin_head) + shown(*look.box_skin_body),
                      "headgear/" + code + "armor/" + code);
            EXPECT_FLOAT_EQ(look.box_skin_head->parent()->local_scale().x, n == 2 ? 0.55f : 0.7f);
            // Weapons are tried only for the first three codes of a tier. Both hands are read
            // together, so a weapon may sit in either one, but the other must be empty.
            for (int type = 0; type < 6 && n < 3; ++type) {
                look.setWeaponTypeN("wear/0_x/" + code, type);
                EXPECT_EQ(shown(handL) + shown(handR), weapons[type] + "/" + code);
            }
        }
    }
    for (const std::string& set : core::instance()->ar_seriesCode) {
        look.setBack(set);
        EXPECT_EQ(shown(*look.box_back), "back/" + set);
    }
    // Type -1 stands for bare hands, so this plays 7 * 5 = 35 states, from "run -1" to "death 5",
    // with a frame for each.
    for (int type = -1; type < 6; ++type) {
        for (const char* state : {"run", "roll", "attack", "getHit", "death"}) {
            look.ani->play(engine::format("{0} {1}", state, type), 0);
            player().step();
        }
    }

    look.showWornGear();
    // A skin replaces the worn gear altogether: the whole model, hands and back included, is left
    // with a single enabled mesh.
    look.setSkin(3);
    player().step();
    EXPECT_EQ(shown(*look.root), "xxxxxxx/mage");
}

}  // namespace
}  // namespace murko
