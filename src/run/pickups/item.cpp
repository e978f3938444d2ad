/*
 * Holds what the pickups do when the hero takes them. They share the "use" message registered on
 * item, and each use() gives its benefit and destroys its own object. The heart can refuse, and
 * then stays where it is.
 */
#include "run/pickups/item.h"

#include "engine/content/type.h"
#include "equipment/cardGenerator.h"
#include "record/core.h"
#include "record/sound/sound_manager.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "run/pickups/itemDropAni.h"
#include "units/hero/hero.h"

namespace murko {

void item::describe(Type<item>& type) { type.message("use", &item::use); }
ENGINE_COMPONENT(item);

void heart::describe(Type<heart>& type) {
    type.base<item>();
    type.field("hp_heal_amount", &heart::hp_heal_amount);
    type.field("ef", &heart::ef);
}
ENGINE_COMPONENT(heart);

void heart::use(hero& taker) {
    // A hero who cannot be healed leaves the heart lying, with its drop animation present, so it
    // is not wasted.
    if (!taker.bl_canGetHp) {
        object().get_or_add<itemDropAni>();
        return;
    }
    // One share serves both bars: 0.2 with 120 health and 50 mana gives 24 and 10.
    const int heal = engine::round_to_int(hp_heal_amount * static_cast<float>(taker.maxHp));
    const int mana = engine::round_to_int(hp_heal_amount * static_cast<float>(taker.maxMp));
    taker.setHp(taker.hp() + heal);
    taker.set_mp(taker.mp() + mana);

    constexpr Vec2 apart{0.28f, 0};
    gameUtil::ef_textNum(position().xy() - apart, engine::format("+{0}", heal), Color::red, 0.8f);
    gameUtil::ef_textNum(position().xy() + apart, engine::format("+{0}", mana), Color::blue, 0.8f);
    // There may be no effect to show, and the heart works without it.
    if (Object* shown = taker.attachEf(ef, true)) shown->destroy_after(2);
    object().destroy();
}

ENGINE_COMPONENT(item_card);

void item_card::use(hero& /*taker*/) {
    object().destroy();
    // On the very first play the card from floor 2 is fixed, not drawn.
    if (core::totalPlayCount() == 1 && game::realCurrentFloor() == 2) {
        cardGenerator::open_card_select(std::vector<std::string>{"strangeMeteor"});
    } else {
        cardGenerator::open_card_select(2);
    }
}

ENGINE_COMPONENT(item_energy);

void item_energy::use(hero& taker) {
    constexpr int stamina = 8;
    taker.getStemina(stamina);
    sound_manager::playOnHub("eat");
    object().destroy();
}

ENGINE_COMPONENT(item_lvHerb);

void item_lvHerb::use(hero& taker) {
    // Fills the bar to exactly what the level needs, however much was missing.
    taker.set_exp(taker.maxExp);
    object().destroy();
}

ENGINE_COMPONENT(item_skillBook);

void item_skillBook::use(hero& /*taker*/) {
    game::instance()->OnSkillBook();
    object().destroy();
}

}  // namespace murko
