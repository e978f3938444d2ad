/*
 * Plays out a sealed box and the creature that may come out of it. Opening the box replaces it
 * with either the creature or an event boss. The creature is an event of its own, whose three
 * answers lead to small loot, a gamble or its death, and its larger loot builds on the smaller.
 */
#include "run/events/incident_sealBox.h"

#include "engine/anim/animator.h"
#include "engine/content/type.h"
#include "engine/storage/auto_save.h"
#include "equipment/itemGenerator.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/gameUtil.h"

namespace murko {

ENGINE_COMPONENT(incident_sealBox);

bool incident_sealBox::can_appear() const { return !game::bl_bossFloor(); }

void incident_sealBox::enter() {
    if (announce()) tryOpen(2);
}

void incident_sealBox::Ui_incident_OnSelected(int n) {
    enum { open, leave };
    if (n == open) {
        // The creature comes out in 85% of cases, the boss in the other 15%. The box is destroyed
        // either way; leaving keeps it for later.
        if (verse::randBool(0.85f)) {
            map::instance()->spawnItem(Template::load("object/incident/inci_sealBoxMan"),
                                       spawnCellNear(place()));
        } else {
            spawnEventBoss();
        }
        object().destroy();
    }
    close();
}

void incident_sealBoxMan::describe(Type<incident_sealBoxMan>& type) {
    type.base<incident>();
    type.field("ani", &incident_sealBoxMan::ani);
}
ENGINE_COMPONENT(incident_sealBoxMan);

bool incident_sealBoxMan::can_appear() const { return !game::bl_bossFloor(); }

void incident_sealBoxMan::on_start() {
    incident::on_start();
    start(co_wake());
}

Routine incident_sealBoxMan::co_wake() {
    co_await engine::next_frame();
    isActive2 = true;
}

void incident_sealBoxMan::enter() {
    // isActive2 is tested first, so that announce() is not even called in the frame in which the
    // creature appears.
    if (isActive2 && announce()) tryOpen(3);
}

void incident_sealBoxMan::Ui_incident_OnSelected(int n) {
    // No answer here merely leaves: whichever is chosen, the creature is disabled, even by a
    // gamble that comes to nothing, as nine in ten do.
    enum { smallGift, gamble, attack };
    if (n == smallGift) dropSmall();
    if (n == gamble && verse::randBool(0.1f)) dropPickup("card");
    if (n == attack) kill();
    setDisable();
    close();
}

void incident_sealBoxMan::kill() {
    ani->play("death");
    if (verse::randBool(0.7f)) {
        dropAll();
    } else {
        spawnEventBoss();
    }
    // The object itself is not destroyed, unlike the box, since dropAll() may just have started
    // co_dropDia() on this component.
    if (auto* saved = get<engine::AutoSave>()) saved->remove();
}

void incident_sealBoxMan::dropSmall() {
    // A single draw gives 10% wear, 50% a potion and 40% meat; 0.6 still counts as a potion.
    const float drawn = verse::rand();
    if (drawn <= 0.1f) {
        dropWear();
    } else {
        dropPickup(drawn <= 0.6f ? "potion_heal" : "meat");
    }
}

void incident_sealBoxMan::dropAll() {
    // The small loot is certain. Half of the time nothing follows; otherwise one in five brings
    // dia and the rest gold, which makes 10% and 40% overall.
    dropSmall();
    if (!verse::randBool(0.5f)) return;
    if (verse::randBool(0.2f)) {
        start(co_dropDia());
    } else {
        dropGold(place(), engine::rng().real(80, 144) * map::goldFactor(), 13);
    }
}

void incident_sealBoxMan::dropGold(Vec2 pos, float totalGold, int splitNum) {
    itemGenerator::instance()->dropGold(pos, totalGold, splitNum);
}

Routine incident_sealBoxMan::co_dropDia() {
    for (int left = engine::rng().integer(4, 7); left > 0; --left) {
        gameUtil::spawnDia(place());
        co_await engine::seconds(0.1f);
    }
}

}  // namespace murko
