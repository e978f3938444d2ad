// What the test panel's buttons do.
#include "equipment/cardGenerator.h"
#include "record/core.h"
#include "run/game.h"
#include "ui/common/ui_manager.h"
#include "units/damage/dmg.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {

void game::testKillAll() {
    for (const Object* found : engine::find_all_with_tag("enemy")) {
        // An object can bear the tag without being an enemy, and is then left alone.
        if (enemy* monster = found->get<enemy>()) monster->forcedDeath();
    }
}

void game::testLevelUp() {
    // While the panel is open a further press does nothing; otherwise levels would rise without a
    // choice for each.
    if (ui_manager::isOpen("levelup")) return;
    ++hero::instance()->lv;
    ui_manager::open("levelup");
    core::set_reward_accountExp(core::reward_accountExp() + 100);
}

void game::testGetCoin() { set_coin(coin() + 10000); }

void game::testGetDmg() {
    // Takes three tenths of full health, cut to a whole number: of 55 that is 16. The share is of
    // maxHp, so repeated presses can kill.
    const Ref<hero> player = hero::instance();
    player->getDmg(
        {.amount = std::trunc(static_cast<float>(player->maxHp) * 0.3f), .type = dmg::en_type::direct});
}

void game::debug_immortal() { bl_debug_immortal = !bl_debug_immortal; }

void game::debug_affact100() { bl_debug_affact100 = !bl_debug_affact100; }

void game::debug_starve() { hero::instance()->set_stemina(0); }

void game::debug_card() { cardGenerator::open_card_select(4); }

}  // namespace murko
