#pragma once

#include "equipment/equip.h"
#include "equipment/skills/equip_skill.h"
#include "support/hero_fixture.h"

namespace test {

/// The plain hero, and ways to hand it skills and to play turns with them.
class SkillTest : public HeroTest {
protected:
    static murko::Object& give(const std::string& path, int lv = 2) {
        using namespace murko;
        Object& item = engine::instantiate(Template::load(path), hero_equip::instance()->box_equip.get());
        item.get<equip>()->lv = lv;
        me().checkStats(false, false);
        return item;
    }

    /// A plain piece of gear with this option on it, worn.
    static murko::Object& wear(const std::string& option) {
        using namespace murko;
        Object& item =
            engine::instantiate(Template::load("equip/base/wear"), core::instance()->box_wear_equip().get());
        item.set_tag("item_equip");
        item.get<equip>()->ar_path_option = {option + ".1"};
        item.get<equip>()->setupAll_optionComponent();
        return item;
    }

    static int harm(const murko::enemy& monster) { return monster.maxHp() - monster.hp(); }

    /// Shoots, and waits for the turn to come round again.
    void play_turn(murko::Vec2 direction, float fuel) {
        me().startShot(direction, fuel);
        player().step();
        wait_for_my_turn();
        player().wait_until([] { return !murko::game::instance()->getIsSimulating(); },
                            "the skills to finish");
    }
    /// A shot that ends about where it began.
    void pass_turn() { play_turn({0, 1}, 0.01f); }
};

}  // namespace test
