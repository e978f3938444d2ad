/*
 * Takes floor money from its appearance to its payment. The base class waits and then calls the
 * subclass's pay: gold goes to the run with the hero's bonus on top, gems to the core. Payment
 * comes before the effect, and the object stays two seconds more to let that play.
 */
#include "run/pickups/item_coin.h"

#include "engine/content/type.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/storage/auto_save.h"
#include "record/core.h"
#include "record/sound/sound_manager.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

void jingle() { sound_manager::playOnHub(engine::format("Coin{0}", engine::rng().integer(0, 3))); }

}  // namespace

void item_money::describe(Type<item_money>& type) {
    type.field("ef", &item_money::ef);
    type.field("sdw", &item_money::sdw);
}

void item_money::on_create() {
    sr = object().get_below<engine::SpriteRenderer>();
    jingle();
}

Routine item_money::co_life() {
    // Waits two seconds, then for as long as there is no living hero; gold reads its bonus from
    // that hero.
    co_await engine::seconds(2);
    while (!hero::instance() || hero::instance()->bl_death()) co_await engine::next_frame();
    pay();
    // What lingers for its effect must not be saved, or a continued run would pay it again.
    if (auto* save = get<engine::AutoSave>()) save->remove();
    ef->set_active(true);
    jingle();
    sr->object().set_active(false);
    if (sdw) sdw->set_active(false);
    object().destroy_after(2);
}

void item_coin::describe(Type<item_coin>& type) {
    type.base<item_money>();
    type.field("ar_spr", &item_coin::ar_spr);
    type.saved("_amount", &item_coin::_amount);
}
ENGINE_COMPONENT(item_coin);

void item_coin::on_create() {
    // Must come first: it finds the renderer whose sprite set_amount changes.
    item_money::on_create();
    set_amount(_amount);
}

void item_coin::set_amount(int value) {
    _amount = value;
    // Up to 20 takes the first sprite, 21 to 100 the second, 101 and more the third.
    sr->sprite = ar_spr[value <= 20 ? 0 : value <= 100 ? 1 : 2];
}

void item_coin::pay() {
    // With moreCoin at 0.5, 50 coins give a bonus of 25, so 75 are paid.
    const int bonus = gameUtil::floatToFInt(hero::instance()->moreCoin * static_cast<float>(_amount));
    game::instance()->set_coin(engine::saturating_add(game::instance()->coin(), _amount + bonus));
}

void item_dia::describe(Type<item_dia>& type) {
    type.base<item_money>();
    type.saved("amount", &item_dia::amount);
}
ENGINE_COMPONENT(item_dia);

void item_dia::pay() { core::instance()->addDia(amount); }

}  // namespace murko
