// A monster's wounds, its death and what it leaves behind.
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/storage/auto_save.h"
#include "equipment/itemGenerator.h"
#include "record/strings/localStr.h"
#include "record/verse.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "units/buff.h"
#include "units/camera/heroCam.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

constexpr float bossShareFactor = 0.166f;
constexpr float rageSteps = 4;
constexpr Vec3 uprightSkin{90, -180, 0};

constexpr float wearChance = 0.01f, goldChance = 0.5f, meatChance = 0.5f, potionChance = 0.03f;
// Seconds.
constexpr float lootDelay = 0.4f, bossLootDelay = 1.4f, rotDelay = 1, rotTime = 3, vanishTime = 0.5f;

}  // namespace

// Shields are tried before the blow is weighed. A blow they stop costs no hit points, adds no
// buff, sends no damage report and reflects nothing, though by then it has woken the monster,
// shaken the camera and raised OnGetBackAttack if it came from behind.
void enemy::getDmg(const dmg& hit) {
    if (ignores(hit)) return;
    set_alert(true);
    if (const Ref<heroCam> camera = heroCam::instance()) camera->shake(hit.camShake);

    const Ref<hero> player = hero::instance();
    const bool byHero = player && hit.attacker.get() == &player->object();
    const bool fromBehind = isBackAttack(hit);
    if (fromBehind) OnGetBackAttack.raise();
    if (absorb(hit)) {
        gameUtil::ef_textLog(position().xy(), localStr::getStr("log_protect"), Color::white, object(), 0.85f);
        return checkHpBar();
    }

    const float amount = weigh(hit, byHero, fromBehind);
    const int loss = gameUtil::floatToFInt(amount);
    // Reflected damage still costs hit points, but without the flinch animation or the hurt sound.
    const bool flinches = loss >= 1 && !hit.isReflection;
    if (loss >= 1) set_hp(_hp - loss);
    if (flinches) ani->play("getHit", 0);

    // Skills answer these two reports, and may kill it before they return.
    if (byHero) gameUtil::event_OnEnemyDmg(*hit.attacker, object(), hit);
    // With 40 of 100 hit points left the lost share is 0.6, and 0.6 * 4 = 2.4 makes the rage 2.
    if (anyBoss() && game::bl_bossFloor()) set_rage(engine::floor_to_int((1 - hp_per()) * rageSteps));
    if (hit.buff && !bl_death()) add_buff(*hit.buff, hit.attacker);
    gameUtil::ef_textDmg(position().xy(), hit, loss, fromBehind, &object());
    if (byHero) player->OnEnemyGetDmgByHero(object(), hit);

    // If a report above has already killed it, death() returns at once, so nothing is dropped or
    // rewarded twice.
    if (_hp <= 0) {
        death();
    } else if (flinches) {
        playSound(sound_getHit, false);
    }
    reflectDmg(hit, amount);
    checkHpBar();
}

bool enemy::ignores(const dmg& hit) const {
    return _bl_veil || bl_death() || (hit.type == dmg::en_type::deathFire && (immune_deathFire || anyBoss()));
}

// A blow from behind travels the way the monster faces, so its reversed direction lies near 180
// degrees from dir. With a backAttackAngle of 90, gaps from 135 degrees up count. A blow without
// an attacker is never a back attack.
bool enemy::isBackAttack(const dmg& hit) const {
    return hit.attacker && gameUtil::gapAngle(dir, -hit.dir) >= 180 - gameUtil::backAttackAngle / 2;
}

// One point stops a whole physical or magical blow, whatever its size. Reflected damage goes past
// the shields and spends nothing.
bool enemy::absorb(const dmg& hit) {
    if (hit.isReflection) return false;
    if (hit.type == dmg::en_type::direct) {
        --physicalProtect;
        --magicalProtect;
    }
    int* shield = nullptr;
    if (hit.type == dmg::en_type::physical) shield = &physicalProtect;
    if (hit.type == dmg::en_type::magical) shield = &magicalProtect;
    if (!shield || *shield <= 0) return false;
    --*shield;
    return true;
}

// The critical and back attack products replace the plain amount and add up when both apply: 10
// with factors 2 and 1.5 gives 20 + 15 = 35. getDmg sets byHero only when a hero exists, so the
// instance can be dereferenced here.
float enemy::weigh(const dmg& hit, bool byHero, bool fromBehind) const {
    float flat = hit.amount;
    if (byHero && (hit.isCritical || fromBehind)) {
        const hero& player = *hero::instance();
        flat = (hit.isCritical ? hit.amount * player.criticalMultiply : 0) +
               (fromBehind ? hit.amount * player.backAttackDmg : 0);
    }
    // A share of 0.1 against 300 maximum hit points adds 30, or 30 * 0.166 = 4.98 on a boss.
    const float share = hit.amountPer > 0 ? hit.amountPer * static_cast<float>(_maxHp) : 0;
    return flat + (anyBoss() ? share * bossShareFactor : share);
}

// Works from the weighed amount, not from the hit points actually lost, so an overkill blow is
// returned in full proportion. The returned blow is marked isReflection and such blows are refused
// here, which keeps two reflecting monsters from bouncing damage forever.
void enemy::reflectDmg(const dmg& hit, float amount) {
    if (dmgReflection <= 0 || hit.isReflection || hit.type == dmg::en_type::direct) return;
    if (!hit.attacker || hit.attacker.get() == &object()) return;
    const int returned = gameUtil::floatToFInt(amount * dmgReflection);
    if (returned < 1) return;
    hit.attacker->send("getDmg",
                       dmg{.amount = static_cast<float>(returned), .type = hit.type, .isReflection = true});
}

// Spawns one meat for each step gained, so a single blow that takes the rage from 0 to 2 leaves
// two.
void enemy::set_rage(int value) {
    const int rise = value - std::exchange(_rage, value);
    if (rise > 0)
        gameUtil::spawnItems(std::vector<std::string>(static_cast<size_t>(rise), "meat"), position().xy());
}

// A direct blow of one point more than its hit points cannot be stopped by shields, but a veiled
// monster ignores even that. The last two lines cover this case, and do no harm if getDmg has
// already killed it.
void enemy::forcedDeath() {
    getDmg({.amount = static_cast<float>(_hp) + 1, .type = dmg::en_type::direct});
    _hp = 0;
    death();
}

// The guard makes this run once per monster. Life steal and experience go to the hero whoever
// struck the last blow.
void enemy::death() {
    if (bl_death()) return;
    if (auto* saving = get<engine::AutoSave>()) saving->remove();
    object().send("Enemy_OnDeath");
    OnDeath.raise();
    remove_allBuff();
    hero& player = *hero::instance();
    player.stealHp(gameUtil::floatToFInt(player.lifeSteal * static_cast<float>(player.maxHp)));

    // The flag must be set before partnerLives() runs, or the monster could count itself as a
    // living partner and withhold the loot. Routines are stopped before the loot and rot routines
    // start, which would otherwise be cut off too.
    set_bl_death(true);
    stop_routines();
    if (endsBossFight()) {
        heroCam::instance()->startBossKillAction(*this);
    } else {
        game::instance()->startSlowMotion(20, 0.3f);
    }
    if (haveXp) player.set_exp(engine::saturating_add(player.exp(), exp));
    // actEnd() does nothing for a dead monster, so one that dies during its own turn has to hand
    // it on here.
    passTurn();

    coll->set_enabled(false);
    tr_skin->set_local_euler(uprightSkin);
    ani->play("death");
    playSound(sound_death, true);
    if (!partnerLives()) start(_isBoss && game::bl_bossFloor() ? co_dropBossItems() : co_dropItems());
    if (!anyBoss()) start(co_rot());
}

bool enemy::endsBossFight() const {
    return _isBoss && game::bl_bossFloor() && !game::bl_bossAlive() && !game::bossIsDeathSave();
}

// A negative itemDropParter means no group, so such a monster drops its loot on its own account.
bool enemy::partnerLives() const {
    if (itemDropParter < 0) return false;
    for (const Object* other : engine::find_all_with_tag("enemy")) {
        const enemy* monster = other->get<enemy>();
        if (monster && !monster->bl_death() && monster->itemDropParter == itemDropParter) return true;
    }
    return false;
}

Routine enemy::co_dropBossItems() {
    OnBossClear.raise();
    co_await engine::seconds(bossLootDelay);
    if (ar_itemDropCode) {
        gameUtil::spawnItems(*ar_itemDropCode, position().xy());
    } else {
        itemGenerator::instance()->dropItemForBoss(position().xy());
    }
    game::set_bossIsDeathSave(true);
}

// A fixed list replaces only the equipment roll; gold, meat and potion are still rolled
// independently, so one body may leave several things or none. The frame waits keep those drops
// from appearing together.
Routine enemy::co_dropItems() {
    if (!bl_itemDrop) co_return;
    co_await engine::seconds(lootDelay);
    const Vec2 body = position().xy();
    if (ar_itemDropCode) {
        gameUtil::spawnItems(*ar_itemDropCode, body);
    } else if (verse::randBool(wearChance)) {
        map::instance()->dropWearItem(body, itemGenerator::instance()->makeDungeonItem());
    }
    if (verse::randBool(goldChance)) {
        co_await engine::next_frame();
        gameUtil::spawnCoin(body, engine::rng().real(27, 37) * map::goldFactor(), true);
    }
    if (verse::randBool(meatChance)) {
        co_await engine::next_frame();
        gameUtil::spawnItem("meat", body, 0.1f);
    }
    if (verse::randBool(potionChance)) {
        co_await engine::next_frame();
        gameUtil::spawnItem("potion_heal", body, 0.1f);
    }
}

Routine enemy::co_rot() {
    bl_rot = true;
    co_await engine::seconds(rotDelay);
    start(co_fadeSkin());
    // The shrinking starts 2.5 seconds into the rot and takes 0.5, so it ends as the 3 seconds run
    // out and the object is destroyed.
    engine::tween_scale(*tr_skin, {}, vanishTime).delay(rotTime - vanishTime).ease(engine::Ease::in_quad);
    co_await engine::seconds(rotTime);
    object().destroy();
}

Routine enemy::co_fadeSkin() {
    const float alpha = sr_sdw->color.a;
    for (float left = rotTime; left > 0; left -= engine::time().delta) {
        sr_sdw->color.a = alpha * left / rotTime;
        co_await engine::end_of_frame();
    }
    sr_sdw->object().set_active(false);
}

}  // namespace murko
