/*
 * Plays the tutorial and the story clips through touches and checks notices, pop-ups and who
 * controls the hero. The long parameterised test is driven by the guide's step: the loop reads it,
 * compares the notice with that step's lesson, and do_as_told turns it into a touch, by way of
 * attack, walk_toward and way_to where the hero has to move. The shorter tests set a step or start
 * a clip directly instead of playing up to it. The helpers reach the hero and the map through
 * singletons, so a run must have started before they are called.
 */
#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <set>

#include "engine/storage/memory_folder.h"
#include "engine/widgets/image.h"
#include "equipment/hero_equip.h"
#include "equipment/inventory.h"
#include "record/strings/localStr.h"
#include "run/tutorial/guides.h"
#include "run/tutorial/tut0.h"
#include "support/floor_touches.h"
#include "support/run_fixture.h"
#include "units/monsters/enemy.h"

namespace test {
namespace {

using namespace murko;
using Step = tut0::en_step;

Vec2 hero_place() { return hero::instance()->position().xy(); }

/// The cells of the shortest way round walls and rocks, without the hero's own.
std::vector<Cell> way_to(Vec2 goal) {
    // The search runs breadth first from the goal back towards the hero, so next holds for each
    // reached cell the neighbour one step nearer the goal, and the way can be read off forwards.
    // noCell marks a cell that has not been reached.
    const Cell from = map::posToCell(hero_place()), to = map::posToCell(goal);
    std::vector<std::vector<Cell>> next(map::maxCx + 1, std::vector(map::maxCy + 1, verse::noCell));
    for (std::deque<Cell> open{to}; !open.empty(); open.pop_front()) {
        for (const Cell side : map::findNear4Cell(open.front())) {
            if (!verse::isValidCell(side) || layout::at(next, side) != verse::noCell) continue;
            layout::at(next, side) = open.front();
            const int code = map::instance()->codeAt(side);
            // Hard blocks and rocks get an entry but are not searched further, so a way may start
            // in such a cell but not lead through one.
            if (code != map::BLOCKCODE_HARD && code != map::BLOCKCODE_ROCK) open.push_back(side);
        }
    }
    std::vector<Cell> way;
    // Gives an empty way when the hero already stands in the goal's cell; otherwise the last cell
    // is the goal's.
    for (Cell at = from; at != to;) way.push_back(at = layout::at(next, at));
    return way;
}

class Tutorial : public RunTest, public testing::WithParamInterface<std::string> {
protected:
    void walk_toward(Vec2 goal) {
        if (hero::instance()->skillComboCount() > 0)
            return launch_at(player(), goal);  // a skill forbids walking
        const std::vector<Cell> way = way_to(goal);
        // With more than five cells to go the touch lands on the fifth, way[4]. A way of 8 cells
        // takes one touch there and, with 3 left, another at the exact goal.
        tap_floor(player(), way.size() > 5 ? map::cellToPos(way[4]) : goal);
    }

    void attack(const std::string& name) {
        const Vec2 target = engine::find_named(name)->position().xy();
        // The distance is counted along the way round walls, so a monster just behind a wall can
        // still be too far to shoot at.
        if (way_to(target).size() > 7) return walk_toward(target);
        launch_at(player(), target);
    }

    void do_as_told(Step step) {
        // These three steps want a plain touch even while the hero cannot be controlled. Behind
        // the canControl check below they would go unanswered.
        if (step == Step::tapToWalk) return player().tap(Vec2{270, 600});
        if (step == Step::useSkill) return player().tap("bt_slot_skillBar (0)");
        if (step == Step::chestCounter) return player().tap(Vec2{270, 480});
        if (!hero::instance()->canControl()) return;
        switch (step) {
            case Step::pullToShoot: return launch_at(player(), hero_place() + Vec2{1, 0});
            case Step::fightFirst: return attack("monTut0");
            case Step::findSecond: return walk_toward({2, -0.5f});
            case Step::awaitWarning: return walk_toward(engine::find_named("monTut1")->position().xy());
            case Step::dodge: return launch_at(player(), hero_place() + Vec2{-1, 0.2f});
            case Step::fightSecond: return attack("monTut1");
            case Step::openChest:
                return walk_toward(map::instance()->box_item->find("chest")->position().xy());
            case Step::findExit: return walk_toward({1.75f, 4});
            default: return;
        }
    }

    // Takes the first offer that can be tapped and tells whether there was one, so that the caller
    // follows the lesson only when no offer is waiting.
    bool answer_offer() {
        for (const char* button : {"bt_passive0", "offer0/bt_take", "offer0/bt_raise"}) {
            if (!player().can_tap(button)) continue;
            player().tap(button);
            return true;
        }
        return false;
    }
};

TEST_P(Tutorial, TouchesLeadThroughEveryLessonToTheCardOnFloorTwo) {
    start().wait_for("changeHero");
    player().tap("list/content/" + GetParam());
    wait_for_floor(player());
    player().tap("story/pop/bt_skip");
    player().tap("page/bt_next");

    // Held as a Ref, so that the check after the change of floor can see that the guide is gone.
    const Ref<tut0> guide = engine::find_component<tut0>();
    // A lucky shot may skip a lesson, but none may come at the wrong step.
    const std::map<Step, std::string> lessons{
        {Step::tapToWalk, "tut0_00"},   {Step::pullToShoot, "tut0_0"}, {Step::fightFirst, "tut0_1"},
        {Step::findSecond, "tut0_2"},   {Step::dodge, "tut0_3"},       {Step::useSkill, "tut0_4"},
        {Step::chestCounter, "tut0_5"}, {Step::openChest, "tut0_6"},   {Step::findExit, "tut0_7"}};
    std::set<Step> taught;
    for (int moves = 0; !player().visible("nextFloor"); ++moves) {
        // Ends a tutorial that no longer advances with the number of its step, instead of looping
        // for good.
        ASSERT_LT(moves, 300) << "stuck at step " << static_cast<int>(guide->step);
        player().wait_seconds(0.7f);
        const Step step = guide->step;
        player().step();
        // The notice is compared only if the step was the same before and after player().step(),
        // since its text may lag behind a change. The insert limits the check to the first such
        // sighting of each step.
        if (step == guide->step && lessons.contains(step) && taught.insert(step).second)
            EXPECT_EQ(player().text("notice/pop/tx"), localStr::getStr(lessons.at(step)));
        // Relies on the order of en_step: the skill bar stays hidden in every step before useSkill
        // and is there from then on.
        EXPECT_EQ(player().visible("skillBar"), step >= Step::useSkill);
        // nextFloor is asked for again because it may have come up since the loop's own check.
        if (!answer_offer() && !player().visible("nextFloor")) do_as_told(guide->step);
    }
    // Only these four are demanded, as a lucky shot may skip the others.
    EXPECT_THAT(taught,
                testing::IsSupersetOf({Step::tapToWalk, Step::pullToShoot, Step::useSkill, Step::findExit}));
    player().wait_seconds(0.5f);
    EXPECT_FALSE(player().visible("notice/pop"));
    // The notice is hidden while nextFloor is up, and backing out has to bring it up again.
    player().back();
    player().step(3);
    EXPECT_TRUE(player().visible("notice/pop"));
    for (int walks = 0; walks < 4 && !player().visible("nextFloor"); ++walks) {
        player().wait_until([] { return hero::instance()->canControl(); }, "the hero's turn");
        player().wait_seconds(1);
        // Alternates between two spots so that the hero leaves the exit and walks into it again:
        // from y = 4 the touch goes to 3, and from there back to 4.
        tap_floor(player(), {1.75f, hero_place().y > 3.5f ? 3.0f : 4.0f});
        player().wait_seconds(1);
    }

    player().tap("bt_go");
    player().wait_seconds(3);
    EXPECT_EQ(game::offsetCurrentFloor(), 2);
    EXPECT_FALSE(guide || player().visible("notice/pop"));
    if (!player().visible("card0/bt_pick")) tap_floor(player(), engine::find_named("card")->position().xy());
    player().wait_until([&] { return player().can_tap("card0/bt_pick"); }, "the card");
    player().tap("card0/bt_pick");
    player().wait_seconds(1);
    EXPECT_TRUE(hero_equip::instance()->box_equip->find_descendant("strangeMeteor"));
}
INSTANTIATE_TEST_SUITE_P(Heroes, Tutorial, testing::Values("knight", "rogue", "mage", "ranger"));

using TutorialSteps = RunTest;

TEST_F(TutorialSteps, AFingerThatIsAlreadyDownDoesNotLeaveTheMaskUp) {
    start_run({.tutorial = true});
    // The finger goes down before the step begins and is not lifted, on the very spot that
    // do_as_told taps for chestCounter.
    player().press({270, 480});
    engine::find_component<tut0>()->step = Step::chestCounter;
    player().step(3);
    EXPECT_FALSE(ui_deemMask::instance()->pop->active());
    EXPECT_THAT(player().text("notice/pop/tx"), testing::HasSubstr("Run into the chest"));
}

TEST_F(TutorialSteps, TheSkillLessonLetsGoOfAHeroWhoTookOffTheWeaponItNeeds) {
    start_run({.hero = 3, .tutorial = true}).step(3);
    // The weapon comes off before the step is set, so the lesson finds it missing from the start
    // and must not keep control from the hero.
    inventory::instance()->unEquip(core::instance()->box_wear_equip()->child(0));
    engine::find_component<tut0>()->step = Step::useSkill;
    player().step(5);
    EXPECT_TRUE(hero::instance()->canControl());
}

TEST_F(TutorialSteps, LeavingTheFloorEarlyGivesEverythingBack) {
    start_run({.tutorial = true}).step(3);
    // Makes sure that control really was withheld; without this the check after stageClear would
    // prove nothing.
    ASSERT_FALSE(hero::instance()->m_canControl);
    game::instance()->stageClear();
    player().wait_seconds(1);
    EXPECT_TRUE(hero::instance()->m_canControl && player().visible("skillBar"));
}

class Story : public RunTest {
protected:
    // Gives an empty text when nothing has been written yet, so a check that some text is absent
    // passes in that case too.
    std::string analytics() { return data->read("analytics.jsonl").value_or(""); }

    std::shared_ptr<engine::Folder> data = std::make_shared<engine::MemoryFolder>();
};

TEST_F(Story, AClipDimsAtItsEndAndTheButtonComesToRestInReach) {
    start_run({}, {.data = data});
    storyCut::instance()->startStory("story_intro1", "mv_intro1", false);
    const float firstHeight = player().widget("page/bt_next").rect.y;
    player().wait_seconds(14.6f);
    // Not dimmed after 14.6 s but dimmed 0.3 s later, so the dimming has to begin between 14.6 and
    // 14.9 s.
    EXPECT_FALSE(player().visible("story/pop/deem"));
    player().wait_seconds(0.3f);
    EXPECT_TRUE(player().visible("story/pop/deem"));
    player().wait_seconds(60);
    EXPECT_LT(player().widget("page/bt_next").rect.y, firstHeight - 50);

    player().tap("page/bt_next");
    EXPECT_FALSE(engine::find_named("mv_intro1"));
    EXPECT_TRUE(player().can_tap("bt_cam"));
    EXPECT_THAT(analytics(), testing::Not(testing::HasSubstr("stroyCut")));
}

TEST_F(Story, TheEndingFadesInReportsItsOwnSkipAndEndsTheRun) {
    start_run({}, {.data = data});
    storyCut::instance()->skip();
    game::set_offsetCurrentFloor(15);
    game::instance()->actClear();
    player().wait_seconds(2.5f);
    const engine::Image& picture = *storyCut::instance()->storyImg;
    EXPECT_TRUE(picture.live());
    // Read in the middle of the fade, so the wait of 2.5 s and the expected half brightness belong
    // together.
    EXPECT_NEAR(picture.color().r, 0.5f, 0.02f);

    player().tap("page/bt_next");
    player().wait_until([] { return !game::instance(); }, "the run's end");
    EXPECT_THAT(analytics(), testing::HasSubstr(R"("skip":false)"));
}

}  // namespace
}  // namespace test
