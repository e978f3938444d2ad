/*
 * Decides where four map events may appear, what their dialogs offer and what the chosen answer
 * brings about. can_appear() checks the floor, enter() opens the dialog, and the index of the
 * answer comes back through Ui_incident_OnSelected(), which acts on it and then closes. An event
 * that has given its outcome is disabled there, so that it pays out once. The well is the
 * exception: it stays in use after a donation, at a higher price, until a dive destroys it.
 */
#include "run/events/incident_kinds.h"

#include "engine/content/type.h"
#include "engine/physics/physics.h"
#include "equipment/itemGenerator.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "ui/run/ui_skillup.h"
#include "units/buff.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {

void incident_camp::describe(Type<incident_camp>& type) {
    type.base<incident>();
    type.field("ef_heal", &incident_camp::ef_heal);
}
ENGINE_COMPONENT(incident_camp);

bool incident_camp::can_appear() const { return game::bl_campFloor(); }

void incident_camp::Ui_incident_OnSelected(int n) {
    enum { rest, train, leave };
    if (n == rest) restoreHero(0.5f, ef_heal);
    if (n == train) ui_skillup::instance()->open(0, 3);
    // Leaving skips setDisable(), so the hero can come back to the fire; resting or training uses
    // it up.
    if (n != leave) {
        setDisable();
        hero::instance()->stopShot();
    }
    close();
}

void incident_sewer::describe(Type<incident_sewer>& type) {
    type.base<incident>();
    type.field("mapPath", &incident_sewer::mapPath);
    type.field("conceptCode", &incident_sewer::conceptCode);
}
ENGINE_COMPONENT(incident_sewer);

bool incident_sewer::can_appear() const {
    constexpr int deepestFloor = 12;  // from any deeper it would skip the act's last boss
    // The way leads two floors down, so floor 12 comes out on 14, while 13 is refused. A sewer
    // offers no way into another sewer.
    return game::offsetCurrentFloor() <= deepestFloor && !game::bl_bossFloor() &&
           core::data->type != floor_type::sewer;
}

void incident_sewer::enter() {
    if (announce()) tryOpen(2);
}

void incident_sewer::Ui_incident_OnSelected(int n) {
    enum { descend, leave };
    if (n == descend) {
        // The + 2 belongs together with deepestFloor in can_appear(), which counts floors in the
        // same way. If the way is to lead further, that limit has to come down by as much.
        game::instance()->moveToSpecialFloor(game::offsetCurrentFloor() + 2, mapPath, floor_type::sewer,
                                             conceptCode);
        setDisable();
    }
    close();
}

void incident_skull::describe(Type<incident_skull>& type) {
    type.base<incident>();
    type.field("pre_enemy", &incident_skull::pre_enemy);
}
ENGINE_COMPONENT(incident_skull);

bool incident_skull::can_appear() const { return !game::bl_bossFloor(); }

void incident_skull::enter() {
    if (announce()) tryOpen(3);
}

void incident_skull::Ui_incident_OnSelected(int n) {
    enum { disturb, search, leave };
    if (n == disturb) {
        // Disturbing the remains yields a piece of wear every time, and in half of the cases the
        // owner as well.
        dropWear();
        if (verse::randBool(0.5f)) raiseOwner();
    } else if (n == search) {
        // One draw is split into ranges, so that the finds exclude one another: 10% wear, 65% a
        // potion, 25% nothing. A draw of 0.5 gives the potion, one of 0.8 leaves the hero
        // empty-handed, and the remains are used up all the same.
        const float drawn = verse::rand();
        if (drawn <= 0.1f) {
            dropWear();
        } else if (drawn <= 0.75f) {
            dropPickup("potion_heal");
        }
    }
    if (n != leave) setDisable();
    close();
}

void incident_skull::raiseOwner() const {
    constexpr float distance = 0.75f, lvOffset = 4, scale = 1.5f;
    const Vec2 from = hero::instance()->position().xy(), way = normalized(engine::rng().in_unit_circle());
    // Short of any wall: it would be stuck in it, or rise outside the floor.
    const engine::Hit wall =
        engine::physics().circle_cast(from, hero::radius, way, distance, gameUtil::layer_block);
    // After a hit the owner rises where the swept circle met the wall, otherwise the full 0.75
    // away. spawnCellNear() then turns that point into a cell.
    const Vec2 near = wall ? wall.centroid : from + way * distance;
    Object& risen = map::instance()->spawnEnemy(pre_enemy, spawnCellNear(near), lvOffset, false, false);
    risen.send("checkVeil");
    enemy& owner = *risen.get<enemy>();
    owner.set_alert(true);
    owner.setSkinScale(scale);
}

void incident_well::describe(Type<incident_well>& type) {
    type.base<incident>();
    // Saved with the run, unlike the fields below, so that a continued run goes on at the price
    // already reached.
    type.saved("donateCount", &incident_well::donateCount);
    type.field("ar_destroyBuff", &incident_well::ar_destroyBuff);
    type.field("destroyBuff_turn", &incident_well::destroyBuff_turn);
    type.field("ef", &incident_well::ef);
}
ENGINE_COMPONENT(incident_well);

bool incident_well::can_appear() const { return !game::bl_bossFloor(); }

int incident_well::donation() const {
    // The price grows by the same step with every donation, since the count starts at 1 and
    // multiplies 300. With a gold factor of 1.5 that makes 450, then 900, then 1350; fractions are
    // rounded down.
    return engine::floor_to_int(static_cast<float>(donateCount) * 300 * map::goldFactor());
}

void incident_well::enter() {
    if (!announce()) return;
    // donate() takes the price without looking at the purse again, so it relies on this check. The
    // flags below go by the order of the choices: donating can be barred, diving and leaving
    // cannot.
    const bool canDonate = game::instance()->coin() >= donation() && hero::instance()->bl_canGetHp;
    tryOpen(str_content(),
            {engine::format(str_select(0), localStr::count(donation())), str_select(1), str_select(2)},
            {canDonate, true, true});
}

void incident_well::Ui_incident_OnSelected(int n) {
    if (n == 0) donate();
    if (n == 1) dive();
    close();
}

void incident_well::donate() {
    game& run = *game::instance();
    // Paid before donateCount goes up, because donation() reads the count. The other way round,
    // the hero would be charged the next price instead of the one shown.
    run.set_coin(run.coin() - donation());
    restoreHero(0.1f, ef);
    ++donateCount;
}

void incident_well::dive() {
    itemGenerator::instance()->dropGold(place(), engine::rng().real(16, 96) * map::goldFactor(), 13);
    // An empty draw leaves the hero with the gold and no curse.
    if (const Template drawn = verse::getRandom(ar_destroyBuff)) {
        buff& curse = *drawn.get<buff>();
        curse.turn = destroyBuff_turn;
        hero::instance()->add_buff(curse, {});
    }
    object().destroy();
}

}  // namespace murko
