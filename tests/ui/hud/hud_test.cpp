/*
 * Plays the real game through its driver and checks the HUD against the hero, the floor and the
 * run. Most tests start a run, set the state they need directly on the game's objects, let frames
 * or seconds pass, and then read fills and labels by widget path or send taps. Tests that need a
 * known set of items or clear ground swap in a bare floor first. The order matters: widgets follow
 * the game's state as frames run, so a reading taken too early sees the old picture.
 */
#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "equipment/hero_equip.h"
#include "equipment/itemGenerator.h"
#include "playtest/widget_search.h"
#include "record/strings/localStr.h"
#include "run/pickups/item_chest.h"
#include "support/run_fixture.h"
#include "ui/common/androidEscape.h"
#include "ui/common/ui_manager.h"
#include "ui/hud/ui_enemyHpBar.h"
#include "ui/hud/ui_skillBar.h"
#include "units/buff.h"
#include "units/camera/camera_aids.h"
#include "units/camera/heroCam.h"
#include "units/control/playerControl.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

using Hud = test::RunTest;

const std::string first_slot = "main/skillBar/box_slot_skill/bt_slot_skillBar (0)";

// Both helpers expect the path to lead to an object that has the component: an Image here, a Label
// below.
float fill(const std::string& path) { return ui_manager::getGbj(path)->get<engine::Image>()->fill(); }
std::string words(const std::string& path) { return ui_manager::getGbj(path)->get<engine::Label>()->text(); }

/// In pixels: the part of the screen that a plate covers, or that the hero stands in.
engine::Rect onScreen(Vec3 centre, Vec2 half) {
    const engine::Camera& eye = *MainCamera::cam();
    const Vec3 right = eye.object().right(), up = eye.object().up();
    // Plates are taken to face the viewer, so the corners are found along the camera's own right
    // and up, whichever way the rig is turned.
    const Vec2 a = eye.world_to_screen(centre - right * half.x - up * half.y).xy();
    const Vec2 b = eye.world_to_screen(centre + right * half.x + up * half.y).xy();
    // Sorting the corners keeps width and height from going negative, which covers() relies on.
    return engine::Rect::between({std::min(a.x, b.x), std::min(a.y, b.y)},
                                 {std::max(a.x, b.x), std::max(a.y, b.y)});
}

bool covers(const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons: rectangles that merely share an edge do not overlap. With a from 0 to 10
    // and b starting at 10, the second test is 10 < 10 and fails.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(Hud, NamePlatesOfLootThatFallsTogetherStandApartAndLeaveTheHeroInSight) {
    playtest::Driver& player = start_run();
    build_bare_floor(open_floor());
    const Vec3 feet = hero::instance()->position();
    // Both drops land on the hero's own spot, the hardest case for keeping plates apart. Each has
    // to bring two plated items to make the four expected below.
    for (int drop = 0; drop < 2; ++drop) itemGenerator::instance()->dropItemForBoss(feet.xy());
    for (const float size : {1.0f, 4.0f, 7.0f}) {
        SCOPED_TRACE(size);
        heroCam::instance()->zoomTo(size);
        // Gives the zoom and the plates time to settle before they are measured.
        player.wait_seconds(3);

        std::vector<engine::Rect> plates;
        for (Object* item : map::instance()->box_item->children()) {
            const Object* bg = item->find_descendant("bg");
            // Items without a visible plate are passed over; the bare floor's entrance and exit
            // are also in this box.
            if (!bg || !bg->active()) continue;
            // The sprite's size is in its own units, so the world scale turns it into world units;
            // onScreen() wants half of that.
            const Vec2 half = bg->world_scale().xy() * bg->get<engine::SpriteRenderer>()->size / 2;
            plates.push_back(onScreen(bg->position(), half));
        }
        // Stops here if plates are missing, since the loops below would pass on an empty list.
        ASSERT_EQ(plates.size(), 4u);
        // The hero stands some 0.4 high, toward the viewer.
        const Vec3 up = MainCamera::cam()->object().up();
        // Centred 0.14 above the feet with half a height of 0.17, the box runs from 0.03 below
        // them to 0.31 above, along the camera's up.
        const engine::Rect body = onScreen(feet + up * 0.14f, {0.12f, 0.17f});
        for (size_t i = 0; i < plates.size(); ++i) {
            EXPECT_FALSE(covers(plates[i], body)) << i;
            for (size_t j = i + 1; j < plates.size(); ++j)
                EXPECT_FALSE(covers(plates[i], plates[j])) << i << ' ' << j;
        }
    }
}

TEST_F(Hud, TheGapBehindLostHealthHoldsASecondThenClosesAtHalfABarASecond) {
    playtest::Driver& player = start_run();
    // Lets the bars come to rest at full, so that the gap starts from 1.
    player.wait_seconds(4);
    hero& h = *hero::instance();
    h.maxHp = 120;
    h.setHp(30);
    player.wait_seconds(0.9f);
    EXPECT_EQ(words("main/info/hp/tx"), "30/120");
    EXPECT_FLOAT_EQ(fill("main/info/hp/bar"), 0.25f);
    // The red over the portrait shows the share lost: 1 - 30/120 = 0.75.
    EXPECT_FLOAT_EQ(fill("main/info/bt_hero/red"), 0.75f);
    EXPECT_FLOAT_EQ(fill("main/info/hp/gap"), 1);
    player.wait_seconds(1.1f);
    // Two seconds after the blow: one of waiting, then one of closing at 0.5 a second, so 1 has
    // become 0.5. A second later it would be at 0, but it stops at the bar's 0.25.
    EXPECT_NEAR(fill("main/info/hp/gap"), 0.5f, 0.03f);
    player.wait_seconds(1);
    EXPECT_FLOAT_EQ(fill("main/info/hp/gap"), 0.25f);
}

TEST_F(Hud, WarnsOfHungerFromAFifthOfTheStamina) {
    playtest::Driver& player = start_run();
    // With 50 as the maximum a fifth is 10, so 11 is the last value without a warning.
    hero::instance()->maxStemina = 50;
    const struct {
        int stamina;
        std::string begins;
    } cases[] = {{11, ""}, {10, "<color=orange>"}, {0, "<color=red>"}};
    for (const auto& c : cases) {
        hero::instance()->set_stemina(c.stamina);
        player.step();
        const std::string status = words("main/info/status");
        // Takes the text up to the end of its first tag. Without a tag find gives npos, and npos +
        // 1 wraps to 0, so the result is the empty string the first case expects.
        EXPECT_EQ(status.substr(0, status.find('>') + 1), c.begins) << c.stamina;
    }
}

TEST_F(Hud, CountsFloorsThroughTheStagesAndShowsGoldAndChests) {
    playtest::Driver& player = start_run({.difficult = 1});
    // Clears the floor's own items, so that the two chests placed below are the only ones to
    // count.
    build_bare_floor(open_floor());
    game::instance()->set_coin(42);
    for (const float x : {1.0f, 2.0f}) engine::instantiate(Template::load("object/item/chest"), {x, 1, 0});
    player.wait_seconds(1.1f);
    // The run is on its own first floor, yet the number shown is 46: the 45 floors of earlier
    // stages are counted in.
    EXPECT_EQ(words("main/info/floor/tx"), "<sprite name=floor_s> 46 / 60");
    EXPECT_EQ(words("main/info/coin/tx"), "<sprite name=gold_s> 42");
    EXPECT_EQ(words("main/info/tx_chest"), "<sprite name=chest_s> 2");
}

TEST_F(Hud, BuffIconsAppearOneAFrameAndLeaveTogether) {
    playtest::Driver& player = start_run();
    for (const std::string code : {"rage", "haste", "guard"}) {
        buff& effect = Object::create(code).add<buff>();
        effect.code = code;
        effect.turn = 3;
        hero::instance()->add_buff(effect, {});
    }
    const auto shown = [] {
        return ui_manager::getGbj("main/info/buffs")->get_all_below<engine::Image>().size();
    };
    // Three buffs were added at once, but each frame adds one icon. The fourth frame checks that
    // the count stops at three.
    for (const size_t expected : {1u, 2u, 3u, 3u}) {
        player.step();
        EXPECT_EQ(shown(), expected);
    }
    hero::instance()->remove_allBuff();
    player.step();
    EXPECT_EQ(shown(), 0u);
}

TEST_F(Hud, TapsAndPullsOnTheTopBarNeverMoveTheHero) {
    playtest::Driver& player = start_run();
    build_bare_floor(open_floor());
    hero& h = *hero::instance();
    h.maxStemina = 50;
    // At 10 of 50 the warning is showing, so its label is among the pieces touched; the buff below
    // adds an icon in the same way.
    h.set_stemina(10);  // for the hunger warning under the bar
    buff& effect = Object::create("rage").add<buff>();
    effect.code = "rage";
    effect.turn = 9;
    h.add_buff(effect, {});
    player.step(2);
    const Vec3 spot = h.position();
    const int stamina = h.stemina();

    // The buttons among them open their screens, as tested above.
    std::vector<std::string> buttons;
    std::vector<playtest::Widget> pieces;
    for (const playtest::Widget& piece : player.tree()) {
        const auto within = [&](const std::string& button) { return piece.path.starts_with(button + "/"); };
        // Leaves out whatever lies inside a button already seen, which relies on the tree listing
        // a button before its children. The slash added to the path keeps a button from matching a
        // sibling whose name merely begins the same.
        if (!piece.path.starts_with("main/info/") || std::ranges::any_of(buttons, within)) continue;
        if (piece.button) buttons.push_back(piece.path);
        // Keeps what a player can see, text or image. Bare containers are left out.
        if (!piece.button && (!piece.text.empty() || ui_manager::getGbj(piece.path)->get<engine::Image>()))
            pieces.push_back(piece);
    }
    // Guards against a renamed path, which would leave the list empty and the loop below with
    // nothing to check.
    ASSERT_GE(pieces.size(), 20u);
    for (const playtest::Widget& piece : pieces) {
        const Vec2 middle = piece.rect.center();
        player.tap(middle);
        // Screen y grows downward here, so the pull goes from the bar toward the floor.
        player.drag(middle, middle + Vec2{0, 200});
        player.step(3);
        // The state is not reset between pieces, so once the hero has moved, later pieces fail
        // too. The first path reported is the one to look at.
        EXPECT_FALSE(h.bl_targetMove) << piece.path;
        EXPECT_EQ(h.fuel(), 0) << piece.path;
        EXPECT_EQ(h.position(), spot) << piece.path;
        EXPECT_EQ(h.stemina(), stamina) << piece.path;
    }
}

TEST_F(Hud, TheTopBarsFaintLowerEdgeIsTheFloorsButItsDarkTopIsNot) {
    playtest::Driver& player = start_run();
    build_bare_floor(open_floor());
    player.step(2);
    const std::vector<playtest::Widget> tree = player.tree();
    const auto shade = std::ranges::find(tree, "main/info/shade", &playtest::Widget::path);
    ASSERT_NE(shade, tree.end());
    const auto bare = [&](Vec2 point) {
        // True where nothing else of the top bar lies at the point. The shade is excluded by its
        // address, which works because both come from the same vector.
        return std::ranges::none_of(tree, [&](const playtest::Widget& piece) {
            return piece.path.starts_with("main/info/") && &piece != &*shade && piece.rect.contains(point);
        });
    };
    // The object that carries playerControl is what receives touches meant for the floor.
    const Object& floor = playerControl::instance()->object();
    int faint = 0, dark = 0;
    const engine::Rect box = shade->rect;  // from the top left: its top is box.y
    for (float x = box.x + 3; x < box.max().x; x += 6) {
        // Samples at 80% of the height from the top, in the faint part, and below at 20%, in the
        // dark part. Points under other pieces are skipped, as those may take the touch
        // themselves.
        if (const Vec2 low{x, box.y + box.height * 0.8f}; bare(low)) {
            ++faint;
            EXPECT_EQ(playtest::target_at(low), &floor) << x;
        }
        if (const Vec2 high{x, box.y + box.height * 0.2f}; bare(high)) {
            ++dark;
            EXPECT_NE(playtest::target_at(high), &floor) << x;
        }
    }
    // Without these counts the test would pass if every sample had been skipped.
    EXPECT_GT(faint, 20);
    EXPECT_GT(dark, 0);
}

TEST_F(Hud, ASlainMonstersBarDrainsAfterAPauseAndThenHides) {
    playtest::Driver& player = start_run();
    // The first unit after the hero, who holds entry 0.
    const Ref<enemy> monster = game::instance()->ar_turnUnit.at(1)->get<enemy>();
    monster->set_bl_veil(false);
    const Ref<ui_enemyHpBar> bar = monster->hpBar;
    // A kill slows time for a moment, and the bar with it.
    const auto wait_to = [&, death = engine::time().elapsed](double seconds) {
        // Measures on the engine's clock from just before the death, so the slowed moment does not
        // upset the times below.
        player.wait_until([&] { return engine::time().elapsed >= death + seconds; }, "the time");
    };
    monster->forcedDeath();
    wait_to(0.6);
    EXPECT_EQ(bar->img_bar->fill(), 0);
    EXPECT_EQ(bar->img_barGap->fill(), 1);
    EXPECT_TRUE(bar->skin->active());
    wait_to(0.9);
    // The gap was still whole at 0.6 and has lost about 0.45 by 0.9, so the pause ends between the
    // two.
    EXPECT_NEAR(bar->img_barGap->fill(), 0.55f, 0.08f);
    wait_to(1.9);
    // The bar may have been destroyed along with the monster by now, so the reference is tested
    // before use.
    EXPECT_TRUE(!bar || !bar->skin->active());
}

TEST_F(Hud, ASkillIsUsedByATapOnlyWhenItIsReadyAndPaidFor) {
    playtest::Driver& player = start_run();
    hero& h = *hero::instance();
    equip& skill = *hero_equip::instance()->ar_skillSlot[0]->get<equip>();
    // Compared after three refused taps, so none of them may have used up a skill.
    const int uses = h.leftSkillUseCount;

    // One point short of the price. Each later step first removes the previous obstacle, so a
    // single reason for refusal is tested at a time.
    h.set_mp(skill.mp_cost() - 1);
    player.tap(first_slot);
    EXPECT_TRUE(ui_manager::isOpen(first_slot + "/noMp"));

    h.set_mp(h.maxMp);
    skill.requireStatPoint = 999;
    player.tap(first_slot);
    EXPECT_TRUE(ui_manager::isOpen(first_slot + "/locked"));
    EXPECT_FALSE(ui_manager::isOpen(first_slot + "/noMp"));

    skill.requireStatPoint = 0;
    // One of four turns left gives a fill of 1/4 = 0.25.
    skill.coolTime_b = {4, 0};
    skill.coolTimer = 1;
    player.tap(first_slot);
    EXPECT_FLOAT_EQ(fill(first_slot + "/cool"), 0.25f);
    EXPECT_EQ(h.leftSkillUseCount, uses);

    skill.coolTimer = 0;
    player.tap(first_slot);
    EXPECT_EQ(h.leftSkillUseCount, uses - 1);
    // Using the skill starts its cooldown anew, so the cover is full again.
    EXPECT_FLOAT_EQ(fill(first_slot + "/cool"), 1);
}

TEST_F(Hud, EachButtonOpensItsScreenAndBackClosesIt) {
    playtest::Driver& player = start_run();
    // Two back handlers are registered before any screen has been opened.
    EXPECT_EQ(androidEscapeBase::ar_focus->size(), 2u);
    const std::pair<std::string, std::string> cases[] = {{"bt_hero", "heroInfo"},
                                                         {"bt_cards", "cards"},
                                                         {"bt_skillDesc", "skillDesc"},
                                                         {"bt_option", "option"}};
    for (const auto& [button, screen] : cases) {
        player.tap(button);
        player.wait_seconds(0.3f);
        EXPECT_TRUE(ui_manager::isOpen(screen)) << screen;
        EXPECT_EQ(player.text(screen + "/box").find("#none"), std::string::npos) << screen;
        player.back();
        EXPECT_FALSE(ui_manager::isOpen(screen)) << screen;
        // The press that closes a screen must not also reach the handler behind it, which would
        // open the options. With nothing left to close, the last press does just that.
        EXPECT_FALSE(ui_manager::isOpen("option")) << screen;
    }
    player.back();
    EXPECT_TRUE(ui_manager::isOpen("option"));
}

// A closed sheet is not written as the stats change, but anew as it opens; an open one follows them.
TEST_F(Hud, TheHeroSheetShowsTheStatsOfTheMoment) {
    playtest::Driver& player = start_run();
    hero& h = *hero::instance();
    const auto raiseStrength = [&](int to) {
        h.stat_str_b = to;
        h.checkStats(false, false);
        // Formats the effective strength, not the base value passed in, as the two may differ. The
        // line break at the end keeps 500 from matching the start of a longer number.
        return engine::format("{0} : {1}\n", localStr::getStr("stat_str"), h.stat_str);
    };
    const std::string whileClosed = raiseStrength(500);
    player.tap("bt_hero");
    player.wait_seconds(0.3f);
    ASSERT_TRUE(ui_manager::isOpen("heroInfo"));
    EXPECT_NE(player.text("heroInfo/box").find(whileClosed), std::string::npos);
    // A different value from the first, so text left over from the opening cannot match.
    const std::string whileOpen = raiseStrength(600);
    player.step();
    EXPECT_NE(player.text("heroInfo/box").find(whileOpen), std::string::npos);
}

TEST_F(Hud, TheCameraButtonsZoomAndTurn) {
    playtest::Driver& player = start_run();
    const heroCam& rig = *heroCam::instance();
    // A copy of the direction before the turn, for comparison afterwards.
    const Vec3 heading = rig.object().up();
    player.tap("bt_cam");
    player.tap("bt_turn");
    player.wait_seconds(1);
    EXPECT_GT(rig.r_orth(), 1.1f);
    // The dot product of two unit vectors is the cosine of their angle: 0.707 is an eighth of a
    // full turn, and the tolerance allows about 43 to 47 degrees.
    EXPECT_NEAR(dot(heading, rig.object().up()), 0.707f, 0.02f);
}

}  // namespace
}  // namespace murko
