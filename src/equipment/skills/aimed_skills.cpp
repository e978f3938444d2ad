/*
 * Fires bullets for a hero who has aimed instead of launching himself. Using the skill puts the
 * hero in aim mode; the aim message that follows starts a routine that waits, clears the aura and
 * passes on to the co_fire of the concrete skill. Direction and fuel travel by value along that
 * path and reach the bullets through fireAsShot.
 */
#include "equipment/skills/aimed_skills.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/content/type.h"
#include "run/gameUtil.h"
#include "units/damage/bullet.h"
#include "units/hero/hero.h"

namespace murko {

void aimed_skill::describe(Type<aimed_skill>& type) {
    type.base<bullet_skill>();
    type.field("sound_shot", &aimed_skill::sound_shot);
    type.message("OnAimShot", &aimed_skill::OnAimShot);
}

void aimed_skill::useSkill() {
    bullet_skill::useSkill();
    hero()->bl_aimMode = true;
}

void aimed_skill::OnAimShot(const aim_event& aim) {
    if (armed()) start(co_aim(aim.dir, aim.fuel));
}

// The hold lasts as long as this routine, and co_fire is awaited, not merely started, so the turn
// stays held until the firing is over.
Routine aimed_skill::co_aim(Vec2 direction, float fuel) {
    bl_active = false;
    const turn_hold hold(*this);
    co_await engine::seconds(hitTime);
    removeAura();
    playSound(sound_start);
    co_await co_fire(direction, fuel);
}

void aimed_skill::fireAsShot(Vec2 from, Vec2 direction, float fuel) const {
    bullet& shot = fire(from, direction);
    shot.bl_makeEvent = true;
    shot.fuel = fuel;
}

void equip_aim_bullet::describe(Type<equip_aim_bullet>& type) {
    type.base<aimed_skill>();
    type.field("shotDelay", &equip_aim_bullet::shotDelay);
    type.field("shotNum_b", &equip_aim_bullet::shotNum_b);
}
ENGINE_COMPONENT(equip_aim_bullet);

// The starting point is read once, so the whole series leaves from one place. The delay also
// follows the last bullet: 3 shots at 0.2 seconds take 0.6.
Routine equip_aim_bullet::co_fire(Vec2 direction, float fuel) {
    const Vec2 from = floorPos(hero()->object());
    for (int left = shotNum(); left > 0; --left) {
        playSound(sound_shot);
        fireAsShot(from, direction, fuel);
        co_await engine::seconds(shotDelay);
    }
}

std::string equip_aim_bullet::updatedDesc(const lvRange* range) {
    return addSubDesc(bulletDesc("equip_aim_bullet", shotNum_b, range), range);
}

void equip_aim_multiBullet::describe(Type<equip_aim_multiBullet>& type) {
    type.base<aimed_skill>();
    type.field("multiAngle", &equip_aim_multiBullet::multiAngle);
    type.field("bulletNum_b", &equip_aim_multiBullet::bulletNum_b);
}
ENGINE_COMPONENT(equip_aim_multiBullet);

// With a multiAngle of 10, five bullets go at 0, ±10 and ±20 degrees, four at ±5 and ±15, and a
// count of 0 still gives the pair at ±5.
Routine equip_aim_multiBullet::co_fire(Vec2 direction, float fuel) {
    playSound(sound_shot);
    const Vec2 from = floorPos(hero()->object());
    const int count = bulletNum();
    const bool hasMiddle = count % 2 != 0;
    if (hasMiddle) fireAsShot(from, direction, fuel);
    // An even fan never has less than its inner pair.
    const int pairs = hasMiddle ? count / 2 : std::max(count / 2, 1);
    for (int pair = 0; pair < pairs; ++pair) {
        const float angle = (static_cast<float>(pair) + (hasMiddle ? 1 : 0.5f)) * multiAngle;
        fireAsShot(from, engine::rotated(direction, angle), fuel);
        fireAsShot(from, engine::rotated(direction, -angle), fuel);
    }
    co_return;
}

std::string equip_aim_multiBullet::updatedDesc(const lvRange* range) {
    return addSubDesc(bulletDesc("equip_aim_multiBullet", bulletNum_b, range), range);
}

}  // namespace murko
