// The hero hurt, burning, dead and revived.
#include <algorithm>

#include "engine/anim/animator.h"
#include "record/services/cloud_manager.h"
#include "record/strings/localStr.h"
#include "record/verse.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "ui/common/ui_manager.h"
#include "units/buff.h"
#include "units/camera/heroCam.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

using kind = dmg::en_type;

constexpr float amountPerWeight = 0.333f;  // the hero takes a third of damage that is a share of its HP
constexpr float cryChance = 0.6f;
constexpr float pyreDamage = 9999;
constexpr int pyreBursts = 10;

void spreadFire(Object& source, Vec2 position, float amount) {
    gameUtil::spawnDeathFire(
        position, {.attacker = source, .amount = amount, .type = kind::deathFire, .affectHardBlock = true});
}

engine::Wait flicker() { return engine::seconds(engine::rng().real(0.001f, 0.235f)); }

}  // namespace

// The hit event and the camera shake come first, so they happen even for a blow that is then
// fended off. A shield or a block returns early and skips the HP loss, the buff, the flinch and
// the reflection.
void hero::getDmg(const dmg& hit) {
    gameUtil::event_OnGetHit(object(), hit.attacker, ++getHitEvent_count);
    heroCam::instance()->shake(hit.camShake);

    const auto fendOff = [this](std::string_view key) {
        gameUtil::ef_textLog(position().xy(), localStr::getStr(key), Color::white, object(), logScale);
    };
    if (shieldAbsorbs(hit)) return fendOff("log_protect");
    const bool blockable = hit.type == kind::physical || hit.type == kind::direct;
    if (blockable && verse::randBool(blockChance)) return fendOff("log_block");

    float amount = hit.amount;
    // With 200 maximum HP, a share of 0.3 adds 0.3 * 200 * 0.333, about 20 points.
    if (hit.amountPer > 0) amount += hit.amountPer * static_cast<float>(maxHp) * amountPerWeight;
    // Direct damage ignores the multiplier, just as it ignores shields in shieldAbsorbs.
    if (hit.type != kind::direct) amount *= getDmgMultiply;
    const int points = gameUtil::floatToFInt(amount);
    if (amount > 0 && !game::instance()->bl_debug_immortal) setHp(_hp - points);
    // Death fire cannot kill the hero: it leaves 1 HP, so the choice below falls on flinch.
    if (hit.type == kind::deathFire && _hp <= 0) setHp(1);

    gameUtil::ef_textDmg(position().xy(), hit, points, false, &object());
    if (hit.buff) add_buff(*hit.buff, hit.attacker);
    _hp > 0 ? flinch(hit) : death();
    // Runs after a fatal blow too, and uses the amount before rounding.
    reflect(hit, amount);
}

bool hero::shieldAbsorbs(const dmg& hit) {
    if (hit.isReflection) return false;
    // Tested before the shield is worn down, so the last point still absorbs a whole blow, however
    // large.
    const bool physical = hit.type == kind::physical && _physicalProtect >= 1;
    const bool magical = hit.type == kind::magical && _magicalProtect >= 1;
    // Direct damage wears both shields down, and neither stops it.
    if (physical || hit.type == kind::direct) set_physicalProtect(_physicalProtect - 1);
    if (magical || hit.type == kind::direct) set_magicalProtect(_magicalProtect - 1);
    return physical || magical;
}

void hero::flinch(const dmg& hit) {
    if (verse::randBool(cryChance)) playSound(verse::getRandom(ar_sound_getHit), false);
    if (hit.type != kind::deathFire || bl_targetMove) playAction("getHit");
}

// Sends back a share of the damage taken: 12 at a reflection of 0.25 returns 3. Results below one
// point are dropped.
void hero::reflect(const dmg& hit, float amount) {
    if (!hit.attacker || hit.attacker.get() == &object() || hit.isReflection || hit.type == kind::direct)
        return;
    const int points = gameUtil::floatToFInt(amount * dmgReflection);
    if (points < 1) return;
    // The isReflection mark keeps two reflecting units from passing a blow back and forth without
    // end.
    hit.attacker->send("getDmg",
                       dmg{.amount = static_cast<float>(points), .type = hit.type, .isReflection = true});
}

void hero::add_buff(const buff& new_buff, Ref<Object> attacker) {
    unit::add_buff(new_buff, attacker);
    checkBuffEffect();
}

void hero::OnEnemyGetDmgByHero(Object& monster, const dmg& hit) {
    // A hit of 30 lights a fire of 15. Hits by death fire are left out, or fire would breed more
    // fire.
    if (bl_deathFireMode && hit.type != kind::deathFire)
        spreadFire(object(), monster.position().xy(), hit.amount / 2);
}

void hero::death() {
    if (bl_death() || dying) return;
    // Ending the walk ends the turn, which would find a starving hero without HP and come back here.
    dying = true;
    if (bl_targetMove) endTargetMove();
    gameUtil::event_OnDeath();
    remove_allBuff();
    _fuel = _stack = 0;
    enemyHitCombo = 0;
    // The dead flag goes up before `dying` is cleared, so the guard at the top has no gap.
    set_bl_death(true);
    dying = false;

    tr_skin_anchor->set_local_rotation({});
    playSound(sound_death, true);
    game::instance()->startSlowMotion(30, 0.3f);
    // The handle is kept so that revive can cut the sequence short at any of its waits.
    cor_death = start(co_death());
}

Routine hero::co_death() {
    if (cloud_manager::instance()) cloud_manager::instance()->save();
    co_await engine::next_frame();
    playAction("death");
    co_await engine::seconds(2);

    deathFireMode(true);
    spreadFire(object(), position().xy(), pyreDamage);
    // Each burst waits up to 0.235 seconds and lights two or three fires, 20 to 30 in all, within
    // a radius that grows from 1 to 1.9.
    for (int burst = 0; burst < pyreBursts; ++burst) {
        co_await flicker();
        const auto scatterFire = [&] {
            const float spread = 1 + 0.1f * static_cast<float>(burst);
            spreadFire(object(), position().xy() + engine::rng().in_unit_circle() * spread, pyreDamage);
        };
        scatterFire();
        scatterFire();
        if (verse::randBool(0.5f)) scatterFire();
    }
    co_await engine::seconds(1);
    ui_manager::open("gameOver");
}

void hero::revive(float per) {
    // Must be stopped first, or the sequence would go on to light fires and open the game over
    // window over a living hero.
    cor_death.stop();
    set_bl_death(false);
    deathFireMode(false);
    set_stemina(maxStemina);
    // Half of 85 gives 42, and a share of 0 still gives 1 HP.
    setHp(std::max(1, engine::floor_to_int(static_cast<float>(maxHp) * per)));
    // MP is raised to the share but never lowered to it.
    set_mp(std::max(engine::floor_to_int(static_cast<float>(maxMp) * per), _mp));

    tr_skin_anchor->set_local_rotation({});
    startTurn();
    ani()->play("idle", 0);
    attachEf(gameUtil::getEffectPre("cast/ef_revive"), true);
    ui_manager::close("gameOver");
    OnRevive.raise();
}

}  // namespace murko
