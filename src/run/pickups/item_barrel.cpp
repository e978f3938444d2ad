/*
 * Breaks a barrel: the touch message and the damage message both run one method, which destroys
 * the object, drops loot and sometimes spawns a monster.
 */
#include "run/pickups/item_barrel.h"

#include "engine/content/type.h"
#include "equipment/itemGenerator.h"
#include "record/sound/sound_manager.h"
#include "run/floor/map.h"
#include "units/monsters/enemy.h"

namespace murko {

void item_barrel::describe(Type<item_barrel>& type) {
    // Saved, because setup can give each barrel its own odds and level.
    type.saved("chance_mon", &item_barrel::chance_mon);
    type.saved("lv_offset", &item_barrel::lv_offset);
    type.field("ef", &item_barrel::ef);
    type.message("use", &item_barrel::use);
    type.message("getDmg", &item_barrel::use);
}
ENGINE_COMPONENT(item_barrel);

void item_barrel::setup(float monsterChance, float levelOffset) {
    chance_mon = monsterChance;
    lv_offset = levelOffset;
}

void item_barrel::use() {
    // Read first, since the splinters, the loot and the monster all appear at this spot.
    const Vec2 place = position().xy();
    object().destroy();
    if (ef) engine::instantiate(ef, place).destroy_after(2);
    itemGenerator::instance()->dropItemForBarrel(place);
    sound_manager::playOnHub("barrel");
    if (!verse::randBool(chance_mon)) return;
    // The spawn may yield nothing; a monster that does appear is alerted at once.
    if (const Object* monster = map::instance()->spawnEnemy(place, lv_offset))
        monster->get<enemy>()->set_alert(true);
}

}  // namespace murko
