/*
 * Checks the run's helper functions from two sides. The first tests call plain number and angle
 * functions and compare results; the later ones start a run, call a helper that sends an event or
 * shows a floating text, and read what appeared in the scene. A small component placed on several
 * objects records the order in which events arrive. Free functions turn the texts over one target
 * into strings or screen rectangles, so that joining and overlap can be checked.
 */
#include "run/gameUtil.h"

#include "engine/content/type.h"
#include "engine/draw/camera.h"
#include "engine/text/world_text.h"
#include "equipment/hero_equip.h"
#include "equipment/skills/equip_skill.h"
#include "record/strings/localStr.h"
#include "support/engine_fixture.h"
#include "support/run_fixture.h"
#include "ui/common/ui_manager.h"
#include "units/camera/camera_aids.h"
#include "units/camera/heroCam.h"
#include "units/effects/ef_text.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

using Numbers = test::EngineTest;

// The mean of 3 must be exact, while a fraction may go either way as long as its mean holds. If
// 2.25 gives 3 a quarter of the time, the mean of 4000 calls strays by about 0.007, so 0.03 leaves
// ample room.
TEST_F(Numbers, RoundingKeepsTheAverage) {
    for (const float value : {3.0f, 2.25f, -0.25f}) {
        int sum = 0;
        for (int n = 0; n < 4000; ++n) sum += gameUtil::floatToFInt(value);
        EXPECT_NEAR(sum / 4000.0, value, value == 3 ? 0 : 0.03);
    }
}

TEST_F(Numbers, LevelsAndAngles) {
    // Level 1 is the base and each further level adds a share of it: 10 * (1 + 0.1 * 10) = 20.
    // Below, 3 * (1 + 0.25 * 3) = 5.25 comes back as 5.
    EXPECT_FLOAT_EQ(gameUtil::valueToFloatByLv({10, 0.1f}, 11), 20);
    EXPECT_EQ(gameUtil::valueToIntByLv({3, 0.25f}, 4), 5);
    // The way from (1, 1) to (1, 0) points straight down; with the points swapped it would be 90.
    EXPECT_FLOAT_EQ(gameUtil::AngleTo({1, 1}, {1, 0}), -90);
    EXPECT_EQ(gameUtil::AngleDir({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -1);
}

class broadcast_ear : public Component {
public:
    static void describe(Type<broadcast_ear>& type) {
        type.message("OnHit", &broadcast_ear::OnHit);
        type.message("OnStartTurn", [](broadcast_ear& self) { *heard += self.object().name() + " "; });
    }

    // One string for all the ears, so the order between different objects shows and not just what
    // each one heard.
    static inline PerApp<std::string> heard;

private:
    void OnHit(const hit_event& hit) { *heard += engine::format("{0}{1} ", object().name(), hit.count); }
};
ENGINE_COMPONENT(broadcast_ear);

using Toolbox = test::RunTest;

TEST_F(Toolbox, TheBroadcastReachesSlotsThenGearAndSetBonusesOnlyAtTheTurnsStart) {
    start_run();
    // Created in another order than the expected one, so the result shows the broadcast's own
    // order. The bag must stay silent throughout, and the set must miss the hit.
    Object::create("set", &*core::instance()->box_series).add<broadcast_ear>();
    Object::create("gear", &*core::instance()->box_wear_equip()).add<broadcast_ear>();
    Object::create("bag", &*core::instance()->box_wear_inven).add<broadcast_ear>();
    Object& slot = Object::create("slot", &*hero_equip::instance()->box_equip);
    slot.add<broadcast_ear>();

    gameUtil::event_OnHit(slot, slot, 2);
    gameUtil::event_OnStartTurn();
    EXPECT_EQ(*broadcast_ear::heard, "slot2 gear2 slot gear set ");
}

TEST_F(Toolbox, ADamageNumberIsHeadedByWhatMadeItLarge) {
    start_run();
    // A text without a target becomes a new scene root, so an unchanged root count means that
    // nothing was shown.
    const auto shown = [](const dmg& hit, int amount, bool fromBehind) -> std::string {
        const size_t before = engine::scene_roots().size();
        gameUtil::ef_textDmg({}, hit, amount, fromBehind);
        if (engine::scene_roots().size() == before) return "nothing";
        return engine::scene_roots().back()->get_below<engine::WorldText>()->text;
    };
    const std::string back = localStr::getStr("backAttack"), critical = localStr::getStr("critical");
    EXPECT_EQ(shown({}, 7, false), "\n7");
    EXPECT_EQ(shown({.isCritical = true}, 7, true), "<size=1.5>" + back + " " + critical + "</size>\n7");
    // This type gets neither heading nor the empty first line that a plain 7 has, even from
    // behind.
    EXPECT_EQ(shown({.type = dmg::en_type::deathFire}, 7, true), "7");
    EXPECT_EQ(shown({}, 0, true), "nothing");
}

/// Where the letters of a floating text are on the screen, in pixels.
engine::Rect inkOnScreen(const ef_text& text) {
    const engine::Camera& eye = *MainCamera::cam();
    const Vec3 middle = text.tm_p->position();
    const Vec3 upward = eye.object().up(), across = eye.object().right();
    const Vec2 size = text.tm_p->rendered_size() * text.tm_p->object().world_scale().y;
    const Vec2 centre = eye.world_to_screen(middle).xy();
    // Projecting a point one world unit away gives the pixels per unit at this zoom, which then
    // scale the text's size.
    const float pixels = length(eye.world_to_screen(middle + upward).xy() - centre);
    const float wide = length(eye.world_to_screen(middle + across).xy() - centre);
    return engine::Rect::between(centre - Vec2{size.x * wide, size.y * pixels} / 2,
                                 centre + Vec2{size.x * wide, size.y * pixels} / 2);
}

// Edges that merely touch do not count: with a from 0 to 10 and b from 10, the test 10 < 10 fails.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::vector<std::string> textsOn(const Object& target) {
    std::vector<std::string> texts;
    for (const ef_text* text : ef_text::column(target)) texts.push_back(text->tm_p->text);
    return texts;
}

TEST_F(Toolbox, QuickHitsOnOneTargetStandApartAtEveryZoomAndLikeNumbersAddUp) {
    playtest::Driver& player = start_run();
    Object& target = hero::instance()->object();
    const std::string back = "<size=1.5>" + localStr::getStr("backAttack") + "</size>\n";
    const struct {
        dmg hit;
        int amount;
        bool fromBehind;
    } hits[] = {{{}, 30, true},
                {{}, 65, true},
                {{.isCritical = true}, 120, true},
                {{.type = dmg::en_type::magical}, 8, false},
                {{.type = dmg::en_type::magical}, 9, true},
                {{.isCritical = true}, 70, false}};
    // A failed ASSERT leaves just this lambda, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test too. The column is read anew after each step, since texts may end meanwhile.
    const auto watchApart = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            player.step();
            const std::vector<ef_text*> column = ef_text::column(target);
            for (size_t i = 0; i < column.size(); ++i) {
                for (size_t j = i + 1; j < column.size(); ++j) {
                    ASSERT_FALSE(overlap(inkOnScreen(*column[i]), inkOnScreen(*column[j])))
                        << column[i]->tm_p->text << " / " << column[j]->tm_p->text;
                }
            }
        }
    };
    for (const float size : {1.0f, 4.0f, 7.0f}) {
        SCOPED_TRACE(size);
        heroCam::instance()->zoomTo(size);
        // Lets the texts of the previous zoom run out; leftovers would join the new ones or upset
        // the count.
        player.wait_seconds(3);
        for (const auto& [hit, amount, fromBehind] : hits) {
            gameUtil::ef_textDmg({}, hit, amount, fromBehind, &target);
            gameUtil::ef_textLog({}, "Stunned", Color::white, 0.85f, &target);
            ASSERT_NO_FATAL_FAILURE(watchApart(6));
        }
        // Twelve texts went up, six numbers and six words, yet three stand because like ones
        // joined.
        EXPECT_EQ(ef_text::column(target).size(), 3u);
        // Words drift slower than numbers: a number shown after them climbs past them unless held apart.
        player.wait_seconds(3);
        gameUtil::ef_textLog({}, "Stunned", Color::white, 0.85f, &target);
        ASSERT_NO_FATAL_FAILURE(watchApart(6));
        gameUtil::ef_textDmg({}, {}, 30, false, &target);
        ASSERT_NO_FATAL_FAILURE(watchApart(48));
        gameUtil::ef_textLog({}, "Stunned", Color::white, 0.85f, &target);
        ASSERT_NO_FATAL_FAILURE(watchApart(18));
    }
    player.wait_seconds(3);
    gameUtil::ef_textDmg({}, {}, 30, true, &target);
    gameUtil::ef_textDmg({}, {}, 65, true, &target);
    // 30 + 65 stand as one number, which keeps its heading.
    EXPECT_EQ(textsOn(target), std::vector<std::string>{back + "95"});
    gameUtil::ef_textDmg({}, {.type = dmg::en_type::magical}, 5, true, &target);
    // After this wait the first 5 is still up but takes no more, so the second stands by itself:
    // 95, 5 and 5.
    player.wait_seconds(0.7f);
    gameUtil::ef_textDmg({}, {.type = dmg::en_type::magical}, 5, true, &target);
    EXPECT_EQ(textsOn(target).size(), 3u);
}

TEST_F(Toolbox, HowNumbersAreShownLeavesTheLuckThatFollowsAlone) {
    start_run();
    const auto luckAfter = [](Object* stackOn) {
        // Seeding inside the lambda makes the two calls independent of the order in which they
        // run. Should joining numbers draw from the shared generator differently than separate
        // ones do, the next draw would differ.
        engine::rng().seed(7);
        gameUtil::ef_textDmg({}, {}, 30, true, stackOn);
        gameUtil::ef_textDmg({}, {}, 65, true, stackOn);
        return engine::rng().real(0, 1);
    };
    EXPECT_EQ(luckAfter(&hero::instance()->object()), luckAfter(nullptr));
}

TEST_F(Toolbox, AFloorsTextsEndWithIt) {
    playtest::Driver& player = start_run();
    ui_manager::open("nextFloor");
    // One text belongs to the hero, who goes on to the next floor, and one to no target; both must
    // go.
    gameUtil::ef_textDmg({}, {}, 40, false, &hero::instance()->object());
    gameUtil::ef_textNum({1, 1}, "+12", Color::red, 0.8f);
    player.step();
    const int floor = game::realCurrentFloor();
    player.tap("nextFloor/box/content/bt_go");
    test::wait_for_floor(player);
    player.wait_seconds(0.2f);
    // Without a real change of floor, the count of zero below would prove nothing.
    ASSERT_EQ(game::realCurrentFloor(), floor + 1);
    size_t texts = 0;
    for (Object* root : engine::scene_roots()) texts += root->get_all_below<ef_text>().size();
    EXPECT_EQ(texts, 0u);
}

TEST_F(Toolbox, ASkillsDamageIsDescribedWithItsShareOfTheHerosPower) {
    start_run();
    const struct {
        dmg::en_type type;
        float ratio;
        const char* text;
    } cases[] = {
        {dmg::en_type::physical, 0, "(25 physical damage)"},
        {dmg::en_type::physical, 0.02f, "<color=#ffa500ff>25 + Attack 50.0%</color> physical damage"},
        {dmg::en_type::direct, 0.02f, "25 direct damage"},
        {dmg::en_type::hungry, 0, ""}};
    equip_skill& skill = Object::create("skill").add<equip_skill>();
    skill.dmgAmount_b = {12.5f, 0};
    // The amount is 12.5 * 2 = 25, and the share of power is 25 * 0.02 = 0.5, shown as 50.0%. A
    // direct hit leaves the share out even with the same ratio, and the last type has no text at
    // all.
    for (const auto& c : cases) {
        skill.dmgType = c.type;
        skill.dmgRatioPower_b = c.ratio;
        EXPECT_EQ(gameUtil::getSkillDmgDesc(skill, nullptr, 2), c.text);
    }
}

}  // namespace
}  // namespace murko
