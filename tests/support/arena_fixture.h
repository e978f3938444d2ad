#pragma once

#include "engine/content/resources.h"
#include "run/gameUtil.h"
#include "support/run_fixture.h"
#include "units/hero/hero.h"
#include "units/monsters/attack.h"
#include "units/monsters/enemy.h"

namespace test {

/// An open floor with a sturdy hero at the origin, who has no shields or luck, for monsters to be put on.
class ArenaTest : public RunTest {
protected:
    void SetUp() override {
        start_run();
        // Past the floors on which monsters are weakened.
        murko::core::data->offsetFloor = 11;
        clear_arena();
    }

    /// Rocks and walls by cell; (11, 20) is the origin, and a cell is 0.25.
    void clear_arena(const std::vector<std::pair<murko::Cell, int>>& blocks = {}) {
        murko::map::grid codes = open_floor();
        for (const auto& [cell, code] : blocks) codes[size_t(cell.x)][size_t(cell.y)] = code;
        build_bare_floor(codes);
        murko::hero& self = the_hero();
        self.remove_allBuff();
        self.maxHp_b = 10000;
        self.checkStats(false, false);
        self.setHp(self.maxHp);
        self.blockChance = self.hp_regen = self.dmgReflection = self.lifeSteal = 0;
        self.set_physicalProtect(0);
        self.set_magicalProtect(0);
    }

    static murko::hero& the_hero() { return *murko::hero::instance(); }
    static int hero_loss() { return the_hero().maxHp - the_hero().hp(); }

    engine::Template write_template(const std::string& yaml) {
        const std::string path = "test/made" + std::to_string(++_templates);
        engine::resources().add_file(path + ".yaml", yaml);
        return engine::Template::load(path);
    }

    /// A level 1 monster that gives no experience.
    murko::enemy& place(const engine::Template& pre, engine::Vec2 at, bool boss = false) {
        using namespace murko;
        enemy& monster = *map::instance()->spawnEnemy(pre, map::posToCell(at), 1, boss, false).get<enemy>();
        monster.object().set_position(at);
        monster.set_lv(1);
        monster.haveXp = false;
        player().step(2);
        return monster;
    }

    /// One of 100 HP with those behaviours, whose every hit deals 10, and more lines for its template.
    murko::enemy& place_monster(const std::vector<std::string>& verbs, engine::Vec2 at,
                                const std::string& more = "") {
        std::string bases = "object/enemy/base";
        for (const std::string& verb : verbs) bases += ", object/enemy/verb/" + verb;
        murko::enemy& monster = place(write_template("extends: [" + bases + "]\n" + more), at);
        monster.maxHp_b = {100, 0};
        monster.set_lv(1);
        for (murko::nse::attack* attack : monster.object().get_all<murko::nse::attack>())
            attack->dmgAmount_b = {10, 0};
        monster.bl_itemDrop = false;
        return monster;
    }

    /// The hero passes and every monster has its turn. Throws if the turn does not come back.
    void play_rounds(int count = 1) {
        using namespace murko;
        for (int i = 0; i < count; ++i) {
            bool back = false;
            Object& listener = Object::create("listener");
            game::OnTurnCycle.add(listener, [&back] { back = true; });
            game::instance()->tryNextTurn();
            player().wait_until([&] { return back; }, "the hero's turn");
            listener.destroy();
        }
    }

private:
    int _templates = 0;
};

}  // namespace test
