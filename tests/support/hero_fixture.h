#pragma once

#include "equipment/equip_stats.h"
#include "equipment/hero_equip.h"
#include "support/run_fixture.h"
#include "units/buff.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace test {

/// A hero without gear or skills, with plain base stats, at the origin of an open floor.
class HeroTest : public RunTest {
protected:
    static murko::hero& me() { return *murko::hero::instance(); }

    void start_plain(murko::map::grid codes = open_floor(), playtest::Settings settings = {}) {
        using namespace murko;
        start_run({}, std::move(settings));
        for (Object* worn : core::instance()->box_wear_equip()->children()) worn->destroy();
        for (Object* skill : hero_equip::instance()->box_skill->children()) skill->destroy();
        me().stat_dex_b = 0;
        me().maxHp_b = 100;
        me().physicalDmg_b = 10;
        me().hp_regen_b = 0;
        me().moveSpeedMultiply_b = me().criticalMultiply_b = me().backAttackDmg_b = 1;
        me().checkStats(false, true);
        build_bare_floor(std::move(codes));
    }

    /// An empty stat block among the run's items.
    static murko::equip_stats& add_stat_block() {
        using namespace murko;
        return Object::create("stats", hero_equip::instance()->box_equip.get()).add<equip_stats>();
    }

    /// A monster that does nothing and takes a great deal of killing.
    static murko::enemy& add_dummy(murko::Cell cell) {
        using namespace murko;
        const Template dummy = Template::load("object/enemy/base");
        dummy.get<enemy>()->maxHp_b = {10000, 0};
        return *map::instance()->spawnEnemy(dummy, cell, 0, false, false).get<enemy>();
    }

    static void give_buff(const std::string& code, int turns) {
        auto* given = murko::Template::load("object/buff/" + code).get<murko::buff>();
        given->turn = turns;
        me().add_buff(*given, {});
    }

    void wait_for_my_turn() {
        player().wait_until([] { return me().canControl(); }, "the hero's turn");
    }
};

}  // namespace test
