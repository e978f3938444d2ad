/*
 * Lets the bot play whole acts and checks how they end, what the lobby shows afterwards and what
 * survives a quit. Bot::play runs until its predicate holds or the run ends, and a later call
 * carries on from there, so the tests alternate between playing, looking and quitting. For a quit,
 * belongings() turns the state into lines of text before and after quit_and_continue_by_touch(),
 * and the two sets must agree. The bot outlives the restart, and its report tells turns, floor,
 * outcome and trouble.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/strings.h"
#include "equipment/equip.h"
#include "equipment/hero_equip.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/outfit.h"
#include "run/events/incident_shop.h"
#include "run/gameUtil.h"
#include "run/pickups/item.h"
#include "support/record_fixture.h"
#include "support/run_start.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

using engine::format;
using playtest::Bot, playtest::Outcome;
using testing::HasSubstr;

/// It keeps out of the sewers, which would skip floors.
constexpr playtest::Habits straight_on{.immortal = true, .curiosity = 0};

class WholeAct : public test::RecordTest {
protected:
    // The record starts without coins, so the amount in the lobby at the end comes from the run.
    void SetUp() override { arrive(R"({"coin": 0, "selectedHero": 0})"); }

    /// One line for everything that a continued run has to bring back.
    static std::multiset<std::string> belongings() {
        const hero& player = *hero::instance();
        // A multiset, because two monsters of the same kind and health give the same line and the
        // loss of one must still show.
        std::multiset<std::string> lines{
            format("{0} of level {1}, {2} exp", player.stat_class, player.lv, player.exp()),
            format("{0}/{1} HP, {2} MP, {3} stamina", player.hp(), player.maxHp, player.mp(),
                   player.stemina()),
            format("floor {0}, {1} gold", game::offsetCurrentFloor(), game::instance()->coin())};
        const hero_equip& carried = *hero_equip::instance();
        for (const Ref<Object>& box : {carried.box_skill, carried.box_passive, carried.box_card}) {
            for (const equip* item : box->get_all_below<equip>())
                lines.insert(format("{0}: {1} of level {2}", box->name(), item->cName(), item->lv));
        }
        for (const enemy* monster : living_monsters())
            lines.insert(
                format("{0} with {1}/{2} HP", monster->localName(), monster->hp(), monster->maxHp()));
        for (const Object* thing : map::instance()->box_item->children()) {
            if (is_loot(*thing)) lines.insert(format("{0} at {1}", thing->source().path(), place(*thing)));
            if (const auto* event = thing->get<incident>())
                lines.insert(event->incident_code + (event->isActive ? "" : ", used up"));
            if (const auto* merchant = thing->get<incident_shop>()) {
                for (const int code : merchant->ar_skillCode) lines.insert(format("offer {0}", code));
            }
        }
        return lines;
    }

    static bool is_loot(const Object& thing) {
        return thing.active() && (thing.get<item>() || thing.get<equip>());
    }

    // Goes by the cell and not the exact position, so a thing that comes back slightly shifted
    // within its cell counts as unmoved.
    static std::string place(const Object& thing) {
        const Cell cell = map::posToCell(thing.position().xy());
        return format("{0}, {1}", cell.x, cell.y);
    }

    // Leaves out dead monsters that still carry the tag. The set does not own what it points to,
    // so an older set is fit for comparing pointers but not for following them.
    static std::set<const enemy*> living_monsters() {
        std::set<const enemy*> monsters;
        for (const Object* object : engine::find_all_with_tag("enemy")) {
            if (const enemy* monster = object->get<enemy>(); !monster->bl_death()) monsters.insert(monster);
        }
        return monsters;
    }

    void quit_and_continue_by_touch() {
        player().restart();
        player().wait_for("message/pop/box/buttons/bt_1");
        player().wait_seconds(0.5f);
        player().tap("message/pop/box/buttons/bt_1");
        test::wait_for_floor(player());
    }

    static bool near_exit() {
        return distance(hero::instance()->position().xy(), map::cellToPos(map::instance()->cell_end)) < 3;
    }

    // False as well on a floor without a merchant.
    static bool merchant_has_sold() {
        const auto* merchant = map::instance()->box_item->get_below<incident_shop>();
        return merchant && std::ranges::count(merchant->ar_skillCode, incident_shop::soldOut) > 0;
    }

    /// What was still falling at the quit has to land.
    void expect_loot_within_reach() {
        player().wait_seconds(1.5f);
        // Loot counts as landed and within reach once it carries the tag "item".
        for (const Object* thing : map::instance()->box_item->children())
            EXPECT_TRUE(!is_loot(*thing) || thing->tag() == "item") << thing->source().path();
    }

    void expect_every_monster_to_get_its_turn(Bot& bot) {
        // Each monster is struck off when its turn is announced, while the bot plays until the
        // count of turns has risen. In the end only those still alive are looked up here: one that
        // died owes no turn, and one that appeared meanwhile was never in the set.
        std::set<const enemy*> waiting = living_monsters();
        const Ref<Object> listener = Object::create("listener");
        // The hero's turn strikes nobody off, as the hero has no enemy component. The lambda
        // refers to the local set, so the listener that it hangs on must not outlive this call.
        game::OnTurnChanged.add(*listener,
                                [&] { waiting.erase(game::instance()->currentTurnUnit()->get<enemy>()); });
        const int turns = bot.report().turns, floor = bot.report().floor;
        bot.play([&] { return bot.report().turns > turns; });
        // Asked first because a change of floor may already have removed the listener.
        if (listener) listener->destroy();
        // On another floor, or after the end of the run, the monsters that were waiting are no
        // longer there to judge.
        if (bot.report().floor != floor || bot.report().outcome != Outcome::playing) return;
        for (const enemy* monster : living_monsters())
            EXPECT_FALSE(waiting.contains(monster)) << monster->localName();
    }
};

TEST_F(WholeAct, ThreeCampsAndThreeBossesLeadToTheEndStoryAndTheLobbyShowsWhatWasEarned) {
    playtest::set_out(player(), {.hero = 0, .stage = 0});
    int bosses = 0, gold = 0;
    std::set<int> camps;
    enemy::OnBossClear.add(record(), [&] { ++bosses; });
    Bot bot(player(), straight_on);
    // The predicate never stops the bot; it only looks on. It notes each floor whose camp has been
    // used, and overwrites gold each time, so that the last amount before the end remains.
    bot.play([&] {
        for (const incident* event : map::instance()->box_item->get_all_below<incident>()) {
            if (event->incident_code == "camp" && !event->isActive) camps.insert(game::offsetCurrentFloor());
        }
        gold = game::instance()->coin();
        return false;
    });
    ASSERT_EQ(bot.report().outcome, Outcome::cleared) << bot.report().trouble;
    EXPECT_THAT(camps, testing::ElementsAre(4, 9, 14));
    EXPECT_EQ(bosses, 3);

    player().wait_seconds(3);
    EXPECT_GT(gold, 0);
    EXPECT_GE(record().coin(), gold);  // coins may have been in the air at the last turn
    EXPECT_GT(record().accountLv(), 1);
    // The counter groups its digits, so "1,234" has to become "1234" before it is compared.
    EXPECT_EQ(engine::replace_all(player().text("top/bt_gold/counter/tx"), ",", ""),
              std::to_string(record().coin()));
    EXPECT_EQ(player().text("top/bt_account/tx_lv"), std::to_string(record().accountLv()));
    EXPECT_THAT(player().text("home/bt_act/tx_title"), HasSubstr("16 ~ 30"));
    EXPECT_FALSE(core::canContinue());
}

TEST_F(WholeAct, QuittingOnEveryFloorLosesNothing) {
    playtest::set_out(player(), {.hero = 2, .stage = 0});
    test::wait_for_floor(player());
    // So that there is a card to keep, and gold for the merchant.
    gameUtil::spawnItem("card", hero::instance()->position().xy(), 0.3f);
    game::instance()->set_coin(20000);

    Bot bot(player(), straight_on);
    for (int floor = 1; floor <= core::maxOffsetFloor; ++floor) {
        SCOPED_TRACE(format("floor {0}", floor));
        bot.play([&] { return game::offsetCurrentFloor() >= floor; });
        const int arrival = bot.report().turns;
        // The moment to quit depends on the floor: at a camp after the merchant has sold
        // something, on a plain floor after four turns or close to the exit, whichever comes
        // first, since going on would leave the floor.
        bot.play([&] {
            if (game::bl_campFloor()) return merchant_has_sold();
            if (!game::bl_bossFloor()) return bot.report().turns >= arrival + 4 || near_exit();
            const auto wounded = [](const enemy* monster) { return monster->hp() < monster->maxHp(); };
            // The second boss is quit after its death, the others in the fight.
            return floor == 10 ? !game::bl_bossAlive() : std::ranges::any_of(living_monsters(), wounded);
        });
        ASSERT_EQ(bot.report().outcome, Outcome::playing) << bot.report().trouble;
        // Without this a bot that had run on to the next floor would have the wrong floor checked.
        ASSERT_EQ(game::offsetCurrentFloor(), floor);

        // Text and not pointers, because continuing builds the objects anew.
        const auto before = belongings();
        quit_and_continue_by_touch();
        EXPECT_THAT(belongings(), testing::ContainerEq(before));
        expect_loot_within_reach();
        expect_every_monster_to_get_its_turn(bot);
    }
    const hero_equip& carried = *hero_equip::instance();
    EXPECT_GT(carried.box_card->child_count(), 0);
    EXPECT_GT(carried.box_passive->child_count(), 0);
    EXPECT_GT(carried.box_skill->child_count(), 1);
    EXPECT_EQ(bot.play().outcome, Outcome::cleared) << bot.report().trouble;
}

TEST_F(WholeAct, ARunThatIsQuitInMidTurnAgainAndAgainCanStillBeCleared) {
    playtest::set_out(player(), {.hero = 1, .stage = 5, .gear = 2});
    Bot bot(player(), {.immortal = true, .curiosity = 1});
    // The fixed seed gives the same draws each time, so a failure can be repeated.
    engine::Random chance(1);
    while (true) {
        const int turns = bot.report().turns + chance.integer(4, 16);
        // Reaching the wanted turn leaves the outcome at playing, and the loop quits once more.
        // Any other outcome ends the loop and is judged below.
        if (bot.play([&] { return bot.report().turns >= turns; }).outcome != Outcome::playing) break;
        playtest::pull_and_release(player(), rotated(Vec2{1, 0}, chance.real(0, 360)), 0.5f);
        // Steps on for a random while after the shot, so that the quit may come at the pull, in
        // flight or after the landing.
        player().step(chance.integer(0, 150));
        quit_and_continue_by_touch();
    }
    EXPECT_EQ(bot.report().outcome, Outcome::cleared)
        << bot.report().trouble << ", on floor " << bot.report().floor;
}

TEST_F(WholeAct, AHeroOutOfItsDepthDiesAndIsBackInTheLobbyWithoutProgress) {
    playtest::set_out(player(), {.hero = 1, .stage = 16});
    // Plays without the immortal habit that the other bots here have, so that the hero can die.
    EXPECT_EQ(Bot(player(), {}).play().outcome, Outcome::died);
    EXPECT_EQ(record().accountLastAct(), 2);
    EXPECT_FALSE(core::canContinue());
}

TEST_F(WholeAct, TheBotReportsATurnThatNeverPasses) {
    playtest::set_out(player(), {});
    test::wait_for_floor(player());
    Bot bot(player(), straight_on);
    bot.play([&] { return bot.report().turns == 1; });
    // A bullet that nothing removes keeps the turn open after a normal first one. The bot has to
    // give up and name the trouble instead of waiting for good.
    Object::create("stray").set_tag("bullet");
    EXPECT_EQ(bot.play().outcome, Outcome::stuck);
    EXPECT_THAT(bot.report().trouble, HasSubstr("the turn does not pass"));
}

struct Trip {
    int stage, hero, fps;
};

// Each act and each hero; scripts/play-all-stages plays the rest.
#if __has_feature(address_sanitizer)
constexpr Trip trips[] = {{4, 1, 30}, {17, 3, 30}};
#else
// Heroes 0 to 3 all occur here. The address sanitizer slows play down a good deal, so its build
// gets only two trips.
constexpr Trip trips[] = {{6, 3, 60}, {4, 1, 30}, {2, 2, 60}, {9, 0, 30}, {13, 2, 30}, {17, 3, 60}};
#endif

class Stage : public test::PlayTest, public testing::WithParamInterface<Trip> {};

TEST_P(Stage, IsClearedByTheImmortalBot) {
    const Trip trip = GetParam();
    start({.scene = "lobby", .fps = trip.fps});
    // Integer division raises the gear by one every three stages: stage 2 gives 1, stage 4 gives 2
    // and stage 17 gives 6.
    playtest::set_out(player(), {.hero = trip.hero, .stage = trip.stage, .gear = trip.stage / 3 + 1});
    Bot bot(player(), {.immortal = true, .curiosity = 1});
    EXPECT_EQ(bot.play().outcome, Outcome::cleared)
        << bot.report().trouble << ", on floor " << bot.report().floor;
}

// Found by googletest through the type's namespace and used by PrintToStringParamName, so {6, 3,
// 60} is named stage6_hero3. The text may hold only letters, digits and underscores. As fps is
// left out, two trips with the same stage and hero would clash.
void PrintTo(const Trip& trip, std::ostream* out) {
    *out << format("stage{0}_hero{1}", trip.stage, trip.hero);
}

INSTANTIATE_TEST_SUITE_P(Slice, Stage, testing::ValuesIn(trips), testing::PrintToStringParamName());

}  // namespace
}  // namespace murko
