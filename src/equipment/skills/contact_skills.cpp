/*
 * Answers the contacts of a shot, and the blows that the hero takes, with bullets or healing. The
 * handlers here first test armed(), and those that act for the hero go on to setOwner, which has
 * to succeed before owner() is used. What differs is how long a skill stays armed: the bounce
 * skills last to the end of the turn, the damage and healing skills to the end of the shot, and
 * the answer to a blow clears bl_active as soon as it fires.
 */
#include "equipment/skills/contact_skills.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/content/type.h"
#include "record/verse.h"
#include "run/gameUtil.h"
#include "units/hero/hero.h"

namespace murko {

using engine::format;

void bounce_skill::describe(Type<bounce_skill>& type) {
    type.base<bullet_skill>();
    type.field("maxHitCount", &bounce_skill::maxHitCount);
    type.field("bulletNum_b", &bounce_skill::bulletNum_b);
    type.message("OnHit", &bounce_skill::OnHit);
    type.message("OnEndShot", &bounce_skill::OnEndShot);
    type.message("OnEndTurn", &bounce_skill::OnEndTurn);
}

// Rolled anew at each call, so every contact has its own chance of the extra bullet: 2.3 gives 2
// bullets, and 3 in about three cases of ten.
int bounce_skill::bulletNum() const { return gameUtil::floatToFInt(bulletNumF()); }

// Does not disarm, since later contacts are to be answered too. The derived type decides through
// answers() which contacts still count, and through fireOne() where a bullet starts and heads.
void bounce_skill::OnHit(const hit_event& hit) {
    if (!armed() || !bl_affectPer() || !answers(hit.count) || !setOwner(hit.owner)) return;
    for (int left = bulletNum(); left > 0; --left) fireOne(floorPos(*owner()));
}

// Ends only the show of the skill, its aura and sound. It stays armed until OnEndTurn, so contacts
// that come later in the turn are still answered.
void bounce_skill::OnEndShot(const shot_event& shot) {
    if (!armed()) return;
    removeAura();
    if (setOwner(shot.owner)) playSound(sound_end);
}

ENGINE_COMPONENT(equip_hit_bullet);

float equip_hit_bullet::bulletNumF() const { return gameUtil::valueToFloatByLv(bulletNum_b, ownLv()); }

// The count is read at ownLv because bulletNumF uses that level; the two have to change together
// or the text will disagree with the bullets fired. A limit of 0 or less is not mentioned, as
// answers() then lets every contact through.
std::string equip_hit_bullet::updatedDesc(const lvRange* range) {
    const std::string limit = maxHitCount > 0 ? maxTimesDesc(maxHitCount) : "";
    return addSubDesc(bulletDesc("equip_hit_bullet", bulletNum_b, range, read_at::ownLv) + limit, range);
}

void equip_hit_randomPosBullet::describe(Type<equip_hit_randomPosBullet>& type) {
    type.base<bounce_skill>();
    type.field("randomRadius", &equip_hit_randomPosBullet::randomRadius);
}
ENGINE_COMPONENT(equip_hit_randomPosBullet);

float equip_hit_randomPosBullet::bulletNumF() const {
    return gameUtil::valueToFloatByLv(bulletNum_b, relativeLv());
}

// The limit is always written out, because here a maxHitCount of 0 is a real limit and not the
// lack of one.
std::string equip_hit_randomPosBullet::updatedDesc(const lvRange* range) {
    return addSubDesc(bulletDesc("equip_hit_randomPosBullet", bulletNum_b, range) + maxTimesDesc(maxHitCount),
                      range);
}

void equip_hit_dmg::describe(Type<equip_hit_dmg>& type) {
    type.base<bullet_skill>();
    type.field("maxHitCount", &equip_hit_dmg::maxHitCount);
    type.field("pre_ef_hitAttack", &equip_hit_dmg::pre_ef_hitAttack);
    type.field("sound_hitAttack", &equip_hit_dmg::sound_hitAttack);
    type.message("OnHitEnemy", &equip_hit_dmg::OnHitEnemy);
    type.message("OnEndShot", &equip_hit_dmg::OnEndShot);
}
ENGINE_COMPONENT(equip_hit_dmg);

// With a maxHitCount of 15, the fifteenth hit is answered and the sixteenth is not. The effect and
// the sound do not depend on a bullet: a skill without pre_bullet still shows and plays them.
void equip_hit_dmg::OnHitEnemy(const hit_event& hit) {
    if (!armed() || !bl_affectPer() || hit.count > maxHitCount || !setOwner(hit.owner)) return;
    showAtHero(pre_ef_hitAttack);
    playSound(sound_hitAttack);
    const Vec2 from = floorPos(*owner());
    if (pre_bullet) fire(from, floorPos(*hit.other) - from, hit.other);
}

std::string equip_hit_dmg::updatedDesc(const lvRange* range) {
    return addSubDesc(
        format(gameUtil::getOptionDesc("equip_hit_dmg"), dmgDesc(range)) + maxTimesDesc(maxHitCount), range);
}

void equip_hitCombo_heal::describe(Type<equip_hitCombo_heal>& type) {
    type.base<armed_skill>();
    type.field("maxHitCount", &equip_hitCombo_heal::maxHitCount);
    type.field("healHpPer_b", &equip_hitCombo_heal::healHpPer_b);
    type.field("healMpPer_b", &equip_hitCombo_heal::healMpPer_b);
    type.field("pre_ef_heal", &equip_hitCombo_heal::pre_ef_heal);
    type.field("pre_ef_hit", &equip_hitCombo_heal::pre_ef_hit);
    type.message("OnHitEnemy", &equip_hitCombo_heal::OnHitEnemy);
    type.message("OnEndShot", &equip_hitCombo_heal::OnEndShot);
}
ENGINE_COMPONENT(equip_hitCombo_heal);

float equip_hitCombo_heal::healHpPer() const { return gameUtil::valueToFloatByLv(healHpPer_b, ownLv()); }

float equip_hitCombo_heal::healMpPer() const { return gameUtil::valueToFloatByLv(healMpPer_b, ownLv()); }

// The hero does the counting; this only caps the result, so 20 hits against a maxHitCount of 15
// heal as 15.
int equip_hitCombo_heal::enemyHitCombo() const { return std::min(maxHitCount, hero()->enemyHitCombo); }

// Without this flag on the hero the skill would be armed with no combo asked for, and OnEndShot
// takes its number of hits from that combo.
void equip_hitCombo_heal::useSkill() {
    armed_skill::useSkill();
    hero()->canEnemyHitCombo = true;
}

// Shows an effect and nothing more. The healing is worked out in OnEndShot from the hero's count,
// so the chance rolled here has no bearing on the amount.
void equip_hitCombo_heal::OnHitEnemy(const hit_event& hit) {
    if (armed() && bl_affectPer() && hit.count <= maxHitCount && setOwner(hit.owner)) showAtHero(pre_ef_hit);
}

// Disarms before looking at the count, so a shot that touched no monster uses the skill up as
// well. The shares are multiplied by the hits: a share of 0.02 of 100 maxHp over 5 hits restores
// 10.
void equip_hitCombo_heal::OnEndShot() {
    if (!armed()) return;
    disarm();
    const auto hits = static_cast<float>(enemyHitCombo());
    if (hits <= 0) return;

    // The type is written with its namespace because plain hero means the member function inside
    // this class.
    murko::hero& player = *hero();
    const int hp = engine::round_to_int(healHpPer() * static_cast<float>(player.maxHp) * hits);
    const int mp = engine::round_to_int(healMpPer() * static_cast<float>(player.maxMp) * hits);
    player.addHp(hp);
    player.set_mp(player.mp() + mp);
    // A small share can round to 0, and then no number is shown: 0.02 of 10 over 2 hits is 0.4.
    const auto show = [&](int gain, Color color) {
        if (gain > 0) {
            gameUtil::ef_textNum(floorPos(player.object()), format("+{0}", gain), color, 0.8f,
                                 &player.object());
        }
    };
    show(hp, {1, 0, 0, 1});
    show(mp, {0, 0, 1, 1});
    player.attachEf(pre_ef_heal, true);
}

// Names just the stats whose share is above 0 at the present level, and puts a comma between them
// only when both are there.
std::string equip_hitCombo_heal::updatedDesc(const lvRange* range) {
    std::string gains;
    const auto list = [&](std::string_view stat, Vec2 share) {
        if (!gains.empty()) gains += "<color=#FFFFFF>, </color>";
        gains += verse::Translate(stat) + " " +
                 relativePercentDesc(share, range, false, "F1", false, read_at::ownLv);
    };
    if (healHpPer() > 0) list("stat_maxHp", healHpPer_b);
    if (healMpPer() > 0) list("stat_maxMp", healMpPer_b);
    return addSubDesc(format(gameUtil::getOptionDesc("equip_hitCombo_heal"), highlighted(gains)) +
                          maxTimesDesc(maxHitCount),
                      range);
}

void equip_getHit_bullet::describe(Type<equip_getHit_bullet>& type) {
    type.base<bullet_skill>();
    type.field("maxCount", &equip_getHit_bullet::maxCount);
    type.field("bulletNum_b", &equip_getHit_bullet::bulletNum_b);
    type.field("bulletDirType", &equip_getHit_bullet::bulletDirType);
    type.field("sound_shot", &equip_getHit_bullet::sound_shot);
    type.message("OnGetHit", &equip_getHit_bullet::OnGetHit);
}
ENGINE_COMPONENT(equip_getHit_bullet);

// A maxCount of 3 lets blows 1 to 3 through and turns the fourth away; 0 lets all through. Blows
// without an attacker, or dealt by the owner to itself, get no bullets, as there is nobody to
// answer.
void equip_getHit_bullet::OnGetHit(const hit_event& hit) {
    if (!armed() || !bl_affectPer() || (maxCount > 0 && hit.count > maxCount)) return;
    removeAura();
    if (!setOwner(hit.owner) || !hit.other || hit.other == owner()) return;
    bl_active = false;
    playSound(sound_end);
    // Position and direction are worked out for each bullet, so in random mode every one gets its
    // own direction and the body turns with it. The attacker is handed to fire() in both modes.
    for (int left = bulletNum(); left > 0; --left) {
        const Vec2 from = floorPos(*owner());
        const Vec2 direction =
            bulletDirType == en_bulletDir::attacker ? floorPos(*hit.other) - from : randomDirection();
        if (unit* body = owner()->get<unit>()) body->headTo(direction);
        playSound(sound_shot);
        fire(from, direction, hit.other);
    }
}

// The text's key contains bulletDirType, so each direction type needs a text of its own.
std::string equip_getHit_bullet::updatedDesc(const lvRange* range) {
    const std::string limit = maxCount > 0 ? maxTimesDesc(maxCount) : "";
    return addSubDesc(
        bulletDesc(format("equip_getHit_bullet_{0}", bulletDirType), bulletNum_b, range) + limit, range);
}

}  // namespace murko
