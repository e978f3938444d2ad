// Every weapon option, skill, passive, card and set bonus among the resources.
#include <set>

#include "engine/content/resources.h"
#include "equipment/itemGenerator.h"
#include "skill_fixture.h"

namespace {

using namespace murko;

std::vector<Template> templates_in(const std::string& folder) {
    std::vector<Template> found = engine::resources().templates_in("equip/" + folder);
    // The callers loop over the result, so an empty folder would pass with nothing tried.
    EXPECT_FALSE(found.empty()) << folder;
    return found;
}

// Puts each template of a folder through the same staged fight and compares the outcome with that
// of a hero who was handed nothing. Critical hits and mana regeneration are set to 0 first,
// because a difference means something only if two equal runs come out equal.
class Arsenal : public test::SkillTest {
protected:
    /// All that an item may change.
    struct outcome {
        int harm = 0, hp = 0, mp = 0, power = 0, veiledCells = 0;
        float reach = 0, dealt = 0, taken = 0;
        // Compares the floats exactly, and takes in any field added later.
        bool operator==(const outcome&) const = default;
    };

    void SetUp() override {
        start_plain();
        game::instance()->bl_debug_affact100 = true;
        me().reach_b = 2;
        me().mp_regen_b = 0;
        me().criticalChance_b = 0;
        // With no weapon at all, the hero's bare hands would do harm of their own.
        Object& weapon =
            engine::instantiate(Template::load("equip/base/wear"), &*core::instance()->box_wear_equip());
        weapon.get<equip>()->bl_weapon = true;
    }

    /// The wounded hero in a small walled room, with monsters all round.
    void set_stage() {
        map::grid codes = open_floor();
        // Codes go by x, then y. Hard blocks ring the centre (11, 20) at x 7 and 15 and at y 16
        // and 24, which leaves 7 by 7 cells of floor.
        for (int i = -4; i <= 4; ++i) {
            for (const int side : {-4, 4})
                codes[11 + i][20 + side] = codes[11 + side][20 + i] = map::BLOCKCODE_HARD;
        }
        build_bare_floor(codes);
        _monsters.clear();
        for (const int x : {9, 11, 13}) {
            for (const int y : {18, 20, 22}) {
                // The centre is kept free for the hero, so eight monsters stand round it.
                if (x != 11 || y != 20) _monsters.emplace_back(add_dummy({x, y}));
            }
        }
        me().remove_allBuff();
        me().setForm({});
        // Stats are worked out after buffs and form are gone, and before the stamina is filled,
        // because the fill reads maxStemina.
        me().checkStats(false, false);
        me().set_stemina(me().maxStemina);
        me().setHp(30);
        me().set_mp(40);
    }

    /// Two shots through the room, then a blow from a monster. Each must give the turn back.
    outcome fight() {
        // Mana counts from here, after `take` has run, while health is the plain value at the end.
        // The blow falls between the two shots, so whatever it sets off still has a turn in which
        // to show.
        const int mp = me().mp();
        play_turn({0, 1}, 0.8f);
        me().getDmg({.attacker = _monsters[0]->object(), .amount = 1, .type = dmg::en_type::direct});
        play_turn({1, 0.1f}, 0.8f);
        pass_turn();
        outcome result{.hp = me().hp(),
                       .mp = me().mp() - mp,
                       .power = me().stat_combat(),
                       .reach = me().reach,
                       .dealt = me().dmgMultiply,
                       .taken = me().getDmgMultiply};
        for (const Ref<enemy>& monster : _monsters) result.harm += harm(*monster);
        return result;
    }

    static int veiled_cells() {
        int count = 0;
        for (int x = 0; x <= map::maxCx; ++x) {
            for (int y = 0; y <= map::maxCy; ++y) count += map::instance()->cellIsVeil(Cell{x, y});
        }
        return count;
    }

    /// `take` hands the hero a copy of each template in turn, which has to change how the fight goes.
    void expect_each_to_matter(const std::string& folder,
                               const std::function<Object&(const Template&)>& take) {
        const auto run = [&](const Template& pre) {
            // The stage has to come first, since it would strip the buff or form that `take`
            // brings. The item is destroyed at the end so that the next run starts without it.
            set_stage();
            Object& item = pre ? take(pre) : Object::create("nothing");
            // Asked before the fight, as a buff may run out during its turns. The 1 added to
            // `dealt` makes having had one count as a difference.
            const bool buffed = me().hasBuff();
            outcome result = fight();
            result.veiledCells = veiled_cells();
            if (buffed) result.dealt += 1;
            item.destroy();
            return result;
        };
        const outcome without = run({});
        // Harm must come from the item alone. A failed ASSERT here returns before a single
        // template is tried.
        ASSERT_EQ(without.harm, 0);
        ASSERT_TRUE(run({}) == without) << "the stage is not the same each time";
        for (const Template& pre : templates_in(folder)) {
            SCOPED_TRACE(pre.path());
            const outcome with = run(pre);
            const equip_skill* skill = pre.get<equip_skill>();
            // For a skill with damage of its own, some other change is not enough: a monster must
            // be hurt.
            if (skill && skill->dmgAmount_b.x > 0) EXPECT_GT(with.harm, 0);
            EXPECT_FALSE(with == without);
        }
    }

    std::vector<Ref<enemy>> _monsters;
};

TEST_F(Arsenal, EveryGearOptionActs) {
    expect_each_to_matter("itemOption", [](const Template& pre) -> Object& { return wear(pre.name()); });
}

TEST_F(Arsenal, EverySkillActsWhenUsed) {
    expect_each_to_matter("skill", [](const Template& pre) -> Object& {
        Object& item = give(pre.path());
        item.send("useSkill");
        return item;
    });
}

TEST_F(Arsenal, EveryPassiveAndCardActs) {
    for (const char* folder : {"passive", "card"}) {
        expect_each_to_matter(folder, [](const Template& pre) -> Object& { return give(pre.path(), 1); });
    }
}

TEST_F(Arsenal, EverySetBonusActs) {
    expect_each_to_matter("setOption", [](const Template& pre) -> Object& {
        return engine::instantiate(pre, &*core::instance()->box_series);
    });
}

TEST_F(Arsenal, PassivesOnOfferDoNothingUntilTaken) {
    // With nothing on offer, the zero below would prove nothing.
    ASSERT_GE(hero_equip::instance()->box_passive_b->child_count(), 6);
    EXPECT_EQ(me().moreCoin, 0);  // the rogue is offered Pickpocket
}

TEST_F(Arsenal, TheGeneratorOffersEverySkillAndOption) {
    std::set<std::string> skills, options;
    for (const Template& pre : templates_in("skill")) skills.insert(pre.name());
    for (const Template& pre : templates_in("itemOption")) {
        if (!pre.name().starts_with("weapon")) options.insert(pre.name());
    }
    const itemGenerator& generator = *itemGenerator::instance();
    // Compared as sets, so a name missing on either side fails, while order and repeats do not
    // matter. An option whose name starts with "weapon" has to stay out of the generator's list.
    EXPECT_EQ(skills, std::set(generator.ar_path_skill.begin(), generator.ar_path_skill.end()));
    EXPECT_EQ(options, std::set(generator.ar_path_skillOption.begin(), generator.ar_path_skillOption.end()));
}

TEST_F(Arsenal, EveryDescriptionIsFilledIn) {
    game::instance()->bl_debug_affact100 = false;
    // Asks for the text without a level range and with one from level 2 to 6, which words the
    // numbers differently. A brace left in it means a placeholder that was not filled.
    const auto check = [](const std::string& path, auto& described) {
        const lvRange range{2, 6, 0, 3};
        for (const std::string& text : {described.updatedDesc(nullptr), described.updatedDesc(&range)}) {
            EXPECT_FALSE(text.empty()) << path;
            EXPECT_EQ(text.find("#none"), std::string::npos) << path << ": " << text;
            EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << path << ": " << text;
        }
    };
    for (const char* folder : {"skill", "passive", "card"}) {
        for (const Template& pre : templates_in(folder)) {
            check(pre.path(), *give(pre.path()).get<equip>());
            check(pre.path(), *pre.get<equip>());  // offers describe the template itself
        }
    }
    for (const Template& pre : templates_in("itemOption"))
        check(pre.path(), *wear(pre.name()).get<equip_skill>());
    for (const Template& pre : templates_in("setOption")) check(pre.path(), *pre.get<equip_option>());
    for (const Template& pre : templates_in("rune")) check(pre.path(), *pre.get<equip>());
    // Level 60 and a chance of 1 ask for the named set on each of the parts 0 to 6.
    for (const std::string& set : core::instance()->ar_seriesCode) {
        for (int part = 0; part <= 6; ++part) {
            equip& gear =
                *itemGenerator::instance()->makeRandomItem(nullptr, 60, 1, set, part, -1)->get<equip>();
            gear.belong = 0;
            gear.setupAll_optionComponent();
            check(set, gear);
        }
    }
}

using StartingKit = test::SkillTest;

TEST_F(StartingKit, EveryHeroCanFightAlsoAfterContinuing) {
    for (const int code : {0, 1, 2, 3}) {
        SCOPED_TRACE(code);
        start_run({.hero = code});
        game::instance()->save();
        test::restart_and_continue(player());
        player().step(5);
        // Fires with the hero as restored, so a starting weapon lost in saving shows here. The
        // count of passives at the end fails both when some are lost and when they are offered
        // twice.
        const auto harm_of_a_shot = [this] {
            build_bare_floor(open_floor());
            const enemy& monster = add_dummy({11, 22});
            play_turn({0, 1}, 0.2f);
            return harm(monster);
        };
        EXPECT_GT(harm_of_a_shot(), 0);
        EXPECT_TRUE(hero_equip::instance()->ar_skillSlot[0]->get<equip>()->bl_canSkill());
        EXPECT_EQ(hero_equip::instance()->box_passive_b->child_count(), std::ssize(me().ar_passive));
    }
}

}  // namespace
