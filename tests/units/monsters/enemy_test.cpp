/*
 * Checks how monsters take damage, carry buffs, wake, die, drop loot and come back from a save,
 * first on monsters set up for one rule and then on the templates found under object/enemy. A test
 * prepares a state through the arena helpers, lets play_rounds or the player driver advance the
 * game, and then reads health, shields, buffs and pickups. Hero and map are shared by the steps of
 * a test, so what one step leaves there, such as the hero's loss, still counts in the next.
 */
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/storage/auto_save.h"
#include "record/verse.h"
#include "support/arena_fixture.h"
#include "units/buff.h"
#include "units/monsters/attack.h"

namespace murko {
namespace {

using enum dmg::en_type;

class Monster : public test::ArenaTest {
protected:
    // Writes the turn count on the template's buff before handing it over. Each call sets it anew,
    // so one code can be given twice with different turns.
    static void give(unit& bearer, const std::string& code, int turns) {
        buff& given = *Template::load("object/buff/" + code).get<buff>();
        given.turn = turns;
        bearer.add_buff(given, nullptr);
    }
    // Joins code and turns in the order carried, with a space after each, so expected strings end
    // in a space too: poison with 5 turns gives "poison5 ".
    static std::string buffs(const unit& bearer) {
        std::string list;
        for (const Ref<buff>& carried : bearer.ar_buff)
            list += carried->code + std::to_string(carried->turn) + " ";
        return list;
    }
    static int pickups(const std::string& name) {
        return int(std::ranges::count(map::instance()->box_item->children(), name, &Object::name));
    }
};

// Runs the same checks over the concrete monster templates, so a newly added kind is covered
// without a new test.
class Bestiary : public Monster {
protected:
    static std::vector<Template> kinds() {
        auto all = engine::resources().templates_in("object/enemy", engine::Resources::Depth::recursive);
        // Only these two exact names go; a kind called "boss1" would stay in the list.
        std::erase_if(all,
                      [](const Template& kind) { return kind.name() == "base" || kind.name() == "boss"; });
        return all;
    }

    /// To an open cell within two units, which may be behind a wall.
    static void put_hero_near(Vec2 place) {
        const Ref<map> floor = map::instance();
        std::vector<Cell> cells = layout::cellsOf(floor->ar_mapData, map::BLOCKCODE_NONE);
        std::erase_if(cells, [&](Cell cell) { return length(map::cellToPos(cell) - place) > 2; });
        the_hero().object().set_position(map::cellToPos(verse::getRandom(cells)));
        // The hero was moved without walking, so the fog is worked out again from its new place.
        floor->checkVeil_fromHero();
    }
};

TEST_F(Monster, HitPointsFollowItsLevelAndAreEasedInTheFirstAct) {
    enemy& monster = place_monster({}, {1, 0});
    monster.maxHp_b = {100, 0.5f};
    // At level 3 the full health is 100 * (1 + 0.5 * 2) = 200. Floors 5 and 6 of the first act
    // give 60% and 80% of it, while floor 11 and the second act give it whole.
    const struct {
        int act, floor, hp;
    } cases[] = {{1, 5, 120}, {1, 6, 160}, {1, 11, 200}, {2, 1, 200}};
    for (const auto& c : cases) {
        core::data->currentAct = c.act;
        core::data->offsetFloor = c.floor;
        // Health is worked out here from the act and floor in core::data, so both must be set
        // first.
        monster.set_lv(3);
        EXPECT_EQ(monster.hp(), c.hp) << c.act << '-' << c.floor;
    }
}

TEST_F(Monster, BlowsAreWeighedByShieldsCriticalsAndSide) {
    the_hero().criticalMultiply = 2;
    the_hero().backAttackDmg = 1.5f;
    const Ref<Object> byHero = the_hero().object();
    // The monster looks along (0, 1), so a blow travelling the same way lands on its back. The
    // cases at 59 and 61 degrees pin the limit of a back hit between them.
    const Vec2 front{0, -1}, back{0, 1};
    // The monster starts with 100 health, two physical shields and no magical ones. A physical
    // blow costs a shield and no health, unless it is a reflection, which passes the shields. A
    // direct one hurts and also lowers both counters, magical from 0 to -1. amountPer adds a share
    // of health: 10 + 0.25 * 100 = 35. A critical gives 10 * 2 = 20 and a back hit 10 * 1.5 = 15;
    // together they add up to 35 rather than multiply to 30.
    const struct {
        dmg hit;
        int loss, physicalLeft, magicalLeft;
    } cases[] = {
        {{.amount = 10, .type = physical}, 0, 1, 0},
        {{.amount = 10, .type = physical, .isReflection = true}, 10, 2, 0},
        {{.amount = 10, .type = direct}, 10, 1, -1},
        {{.amount = 10, .amountPer = 0.25f, .type = magical}, 35, 2, 0},
        {{.attacker = byHero, .amount = 10, .type = magical, .dir = front, .isCritical = true}, 20, 2, 0},
        {{.attacker = byHero, .amount = 10, .type = magical, .dir = back}, 15, 2, 0},
        {{.attacker = byHero, .amount = 10, .type = magical, .dir = rotated(back, 61)}, 10, 2, 0},
        {{.attacker = byHero, .amount = 10, .type = magical, .dir = rotated(back, 59), .isCritical = true},
         35,
         2,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Each case needs a new monster, since lost shields and health would shift the next
        // numbers.
        enemy& monster = place_monster({}, {1, 0}, "enemy: {maxPhysicalProtect_b: [2, 0]}");
        monster.headTo(Vec2{0, 1});
        monster.getDmg(c.hit);
        EXPECT_EQ(100 - monster.hp(), c.loss);
        EXPECT_EQ(monster.physicalProtect, c.physicalLeft);
        EXPECT_EQ(monster.magicalProtect, c.magicalLeft);
        monster.object().destroy();
    }
}

TEST_F(Monster, ReflectionGoesBackOnce) {
    the_hero().dmgReflection = 1;
    enemy& monster = place_monster({}, {1, 0}, "enemy: {dmgReflection: 0.5}");
    // Half of 20 comes back to the hero as 10. The hero reflects everything, so if a reflection
    // could be reflected again, the monster would end at 70 instead of 80.
    monster.getDmg({.attacker = the_hero().object(), .amount = 20});
    EXPECT_EQ(hero_loss(), 10);
    EXPECT_EQ(monster.hp(), 80);
}

TEST_F(Monster, ItSleepsUntilItSeesTheHeroAndIsSafeInTheFog) {
    // The hard cell keeps the hero out of the monster's sight, so the rounds pass without waking
    // it.
    clear_arena({{{13, 20}, map::BLOCKCODE_HARD}});
    enemy& monster = place_monster({"walk"}, {1, 0});
    play_rounds();
    EXPECT_FALSE(monster.alert());
    EXPECT_EQ(monster.box_ef_buff->child_count(), 1);

    the_hero().object().set_position({1, 2, 0});
    monster.set_bl_veil(true);
    monster.getDmg({.amount = 10});
    EXPECT_EQ(monster.hp(), 100);
    monster.set_bl_veil(false);
    play_rounds();
    EXPECT_GT(monster.position().y, 0.5f);
    EXPECT_EQ(monster.box_ef_buff->child_count(), 0);
}

TEST_F(Monster, DeathRewardsTheHeroAndLeavesLootButNoBody) {
    // Held as a Ref, which can be asked later whether its object is gone.
    const Ref<enemy> monster = place_monster({}, {1, 0});
    monster->haveXp = monster->bl_itemDrop = true;
    monster->ar_itemDropCode = {"lvHerb"};
    monster->exp = 3;
    const int before = the_hero().exp();
    monster->getDmg({.amount = 100});
    // The monster is already dead here. A second death must not pay again: experience grows by 3,
    // not 6, and one lvHerb drops.
    monster->forcedDeath();
    EXPECT_EQ(the_hero().exp(), before + 3);
    EXPECT_FALSE(monster->get<engine::AutoSave>());
    player().wait_seconds(5);
    EXPECT_FALSE(monster);
    EXPECT_EQ(pickups("lvHerb"), 1);
}

TEST_F(Monster, BossesShedMeatAndOnlyTheLastOfAGroupEndsTheFight) {
    core::data->offsetFloor = 15;
    core::data->type = floor_type::boss;
    std::vector<Ref<enemy>> twins;
    for (const float x : {1.0f, -1.0f}) {
        enemy& twin = place_monster({}, {x, 0});
        twin.maxHp_b = {1000, 0};
        // Comes after maxHp_b, from which it fills the starting health of 1000.
        twin.setup(1, true, false);
        // The shared number ties the two into a group: both carry a lvHerb, but one drops, and
        // only when the second of them dies.
        twin.itemDropParter = 7;
        twin.ar_itemDropCode = {"lvHerb"};
        twins.emplace_back(twin);
    }
    // At face value these two blows would cost 500 and then the whole health. Both are cut down
    // against a boss, to about 166 together: 1000 - 166 = 834.
    twins[0]->getDmg({.amount = 500, .type = deathFire});
    twins[0]->getDmg({.amountPer = 1});
    EXPECT_NEAR(twins[0]->hp(), 834, 1);
    twins[0]->getDmg({.amount = 634});
    player().step(5);
    EXPECT_EQ(pickups("meat"), 3);

    twins[0]->forcedDeath();
    player().wait_seconds(5);
    EXPECT_EQ(pickups("lvHerb"), 0);
    EXPECT_FALSE(game::bossIsDeathSave());
    twins[1]->forcedDeath();
    player().wait_until(game::bossIsDeathSave, "the boss's loot");
    player().step(2);
    EXPECT_EQ(pickups("lvHerb"), 1);
    EXPECT_TRUE(twins[0]) << "bosses do not rot";
}

TEST_F(Monster, BuffsMergeCancelAndCleanse) {
    // Poison of 4 and 3 turns merges into one of 5, not 7. Fire and ice cancel each other, and the
    // one given last stays with its own count. With rb in the list poison is gone and the later
    // fire does not stick, though stun stays. Slow is refused because of the immunity set below.
    const struct {
        std::vector<std::pair<std::string, int>> given;
        const char* left;
    } cases[] = {
        {{{"poison", 4}, {"poison", 3}, {"stun", 7}}, "poison5 stun7 "},
        {{{"fire", 2}, {"ice", 1}}, "ice1 "},
        {{{"ice", 2}, {"fire", 1}}, "fire1 "},
        {{{"poison", 2}, {"stun", 2}, {"rb", 3}, {"fire", 1}}, "stun2 rb3 "},
        {{{"slow", 2}}, ""},
    };
    enemy& monster = place_monster({}, {1, 0}, "enemy: {ar_immune: [slow]}");
    for (const auto& c : cases) {
        for (const auto& [code, turns] : c.given) give(monster, code, turns);
        EXPECT_EQ(buffs(monster), c.left);
        // The cases share one monster, so leftovers would merge with or cancel the next buffs.
        monster.remove_allBuff();
    }

    for (const char* code : {"fire", "poison"}) give(monster, code, 1);
    give(monster, "weak", 3);
    // Buffs with one turn left end at this count, while weak goes from 3 to 2.
    monster.turnCount_buff();
    EXPECT_EQ(buffs(monster), "weak2 ");
}

TEST_F(Monster, BuffsBurnItStunItAndMayKillItOnItsTurn) {
    enemy& monster = place_monster({"melee"}, {0.4f, 0});
    // Fire lasts for the three rounds below and burns 10 in the first. Stun covers only that
    // round, so the monster's first blow reaches the hero in the second.
    give(monster, "fire", 3);
    give(monster, "stun", 1);
    play_rounds();
    EXPECT_EQ(monster.hp(), 90);
    EXPECT_EQ(hero_loss(), 0);
    play_rounds();
    EXPECT_EQ(hero_loss(), 10);

    // The burn of 10 now kills it, and the hero's loss staying at 10 shows that it dies before it
    // can strike.
    monster.set_hp(5);
    play_rounds();
    EXPECT_TRUE(monster.bl_death());
    EXPECT_EQ(hero_loss(), 10);
}

TEST_F(Monster, AContinuedRunBringsItBackAsItWas) {
    enemy& before = place(Template::load("object/enemy/1/mon/mon1"), {1, 0});
    before.setSkinScale(0.5f);
    // Copied as a number, so that the check after the restart does not touch the monster of the
    // old run.
    const float size = before.tr_skin->local_scale().x;
    before.set_hp(9);
    give(before, "fire", 2);
    game::instance()->save();
    test::restart_and_continue(player());

    // The hero holds index 0 and the monster index 1, so the count must be right before indexing.
    ASSERT_EQ(game::instance()->totalUnitN(), 2);
    const enemy& after = *game::instance()->ar_turnUnit[1]->get<enemy>();
    EXPECT_EQ(after.hp(), 9);
    EXPECT_EQ(after.physicalProtect, 1);
    EXPECT_EQ(after.tr_skin->local_scale().x, size);
    ASSERT_EQ(buffs(after), "fire2 ");
    EXPECT_TRUE(after.ar_buff[0]->gbj_ef);
}

TEST_F(Bestiary, EveryMonsterHasANameAndAnimationsFightsAndDies) {
    for (const Template& kind : kinds()) {
        SCOPED_TRACE(kind.path());
        clear_arena();
        enemy& monster = place(kind, {0.3f, 0.7f});
        EXPECT_NE(monster.localName(), monster.localizeCode);
        EXPECT_FALSE(monster.localizeCode.empty());
        for (const char* state : {"run", "attack", "shoot", "slam", "cast", "rush", "getHit", "idle"}) {
            monster.ani->play(state);
            player().step();
        }
        // A stunned hero would pass its turns by itself.
        the_hero().ar_immune = {"stun", "ice"};
        const std::vector<nse::verb_dmg*> attacks = monster.object().get_all<nse::verb_dmg>();
        // Finds the first attack not cast so far, or the end once all have been; the counts are
        // read afresh at each call.
        const auto unused = [&] { return std::ranges::find(attacks, 0, &nse::verb_dmg::castCount); };
        // Ends once every attack has been cast and the hero hurt. The limit of 40 rounds turns an
        // attack that never comes into a failure instead of an endless loop.
        for (int round = 0; round < 40 && (unused() != attacks.end() || hero_loss() == 0); ++round)
            play_rounds();
        if (unused() != attacks.end()) ADD_FAILURE() << (*unused())->type_info().name << " never gets a turn";
        EXPECT_GT(hero_loss(), 0) << "it is harmless";
        monster.forcedDeath();
        play_rounds();
    }
}

TEST_F(Bestiary, EveryMonsterHuntsAMovingHeroThroughARealLayoutAndStaysOutOfItsWalls) {
    const Ref<map> floor = map::instance();
    the_hero().ar_immune = {"stun", "ice"};
    int count = 0;
    for (const Template& kind : kinds()) {
        const std::string& arena = kind.get<enemy>()->fixedMapPath;
        // Names starting with "boss" use their own arena or the default one. The others take
        // normal/0 to normal/8 in turn; the counter moves only for them, so the tenth is back at
        // normal/0.
        const std::string name = kind.name().starts_with("boss")
                                     ? "boss/" + (arena.empty() ? "default" : arena)
                                     : "normal/" + std::to_string(count++ % 9);
        SCOPED_TRACE(kind.path() + " in " + name);
        build_bare_floor(layout::load("map/" + name));
        // The path is passed without its root: "object/enemy/1/mon/mon1" becomes "1/mon/mon1".
        const std::vector<Object*> group =
            floor->spawnBoss(kind.path().substr(std::string_view("object/enemy/").size()), {}, true);
        for (Object* member : group) {
            enemy& monster = *member->get<enemy>();
            monster.set_lv(1);
            // Must follow set_lv, which changes the health.
            monster.set_hp(monster.maxHp() / 3);
            monster.physicalProtect = monster.magicalProtect = 0;
        }
        for (int round = 0; round < 16; ++round) {
            // Moves the hero on even rounds only, which leaves the monsters two rounds to chase it
            // at each spot.
            if (round % 2 == 0) put_hero_near(group.front()->position().xy());
            the_hero().setHp(the_hero().maxHp);
            the_hero().set_stemina(the_hero().maxStemina);
            play_rounds();
            for (const Object* member : group) {
                const Cell cell = map::posToCell(member->position().xy());
                // Asserted, so that codeAt is not asked about a cell outside the map.
                ASSERT_TRUE(verse::isValidCell(cell));
                EXPECT_NE(floor->codeAt(cell), map::BLOCKCODE_HARD) << "round " << round;
            }
        }
    }
}

TEST_F(Bestiary, ASnareStopsTheShotThatTouchesIt) {
    // Lies in the path of the upward shot. The touch destroys it, which empties this Ref, hurts
    // the hero and stops it short of y = 0.9.
    const Ref<Object> snare =
        &engine::instantiate(Template::load("object/bullet/mon/snare"), Vec3{0, 0.5f, 0});
    the_hero().startShot({0, 1}, 1);
    player().wait_until([] { return the_hero().fuel() <= 0; }, "the end of the shot");
    EXPECT_FALSE(snare);
    EXPECT_GT(hero_loss(), 0);
    EXPECT_LT(the_hero().position().y, 0.9f);
}

}  // namespace
}  // namespace murko
