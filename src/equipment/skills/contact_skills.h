#pragma once

// The skills that answer a touch or a blow.
#include "equipment/skills/skill_bases.h"

namespace murko {

struct hit_event;

/// Fires at every contact of a shot, with monster or block, until the turn ends.
class bounce_skill : public bullet_skill {
public:
    static void describe(Type<bounce_skill>& type);

    int maxHitCount = 15;  ///< contacts of a shot that it answers

    virtual float bulletNumF() const = 0;
    /// The fraction is a chance of one more.
    int bulletNum() const override;

private:
    void OnHit(const hit_event& hit);
    void OnEndShot(const shot_event& shot);
    void OnEndTurn() { disarm(); }
    virtual bool answers(int count) const = 0;
    virtual void fireOne(Vec2 at) = 0;
};

/// Scatters bullets from the point of contact. A `maxHitCount` of 0 is no limit.
class equip_hit_bullet : public bounce_skill {
public:
    float bulletNumF() const override;
    std::string updatedDesc(const lvRange* range) override;

private:
    bool answers(int count) const override { return maxHitCount <= 0 || count <= maxHitCount; }
    void fireOne(Vec2 at) override { fire(at, randomDirection()); }
};

/// Sets bullets down on a circle about the point of contact.
class equip_hit_randomPosBullet : public bounce_skill {
public:
    static void describe(Type<equip_hit_randomPosBullet>& type);

    float randomRadius = 3;  ///< world units

    float bulletNumF() const override;
    std::string updatedDesc(const lvRange* range) override;

private:
    bool answers(int count) const override { return count <= maxHitCount; }
    void fireOne(Vec2 at) override { fire(at + randomDirection() * randomRadius, up); }
};

/// Hurts each monster that the shot touches.
class equip_hit_dmg : public bullet_skill {
public:
    static void describe(Type<equip_hit_dmg>& type);

    int maxHitCount = 15;
    Template pre_ef_hitAttack;
    Sound sound_hitAttack;

    std::string updatedDesc(const lvRange* range) override;

private:
    void OnHitEnemy(const hit_event& hit);
    void OnEndShot() { disarm(); }
};

/// Heals at the shot's end for every monster that it touched.
class equip_hitCombo_heal : public armed_skill {
public:
    static void describe(Type<equip_hitCombo_heal>& type);

    int maxHitCount = 15;
    Vec2 healHpPer_b{0.02f, 0.01f}, healMpPer_b{0.02f, 0.01f};  ///< shares of the maximum, for each hit
    Template pre_ef_heal, pre_ef_hit;

    float healHpPer() const;
    float healMpPer() const;
    int enemyHitCombo() const;
    void useSkill() override;
    std::string updatedDesc(const lvRange* range) override;

private:
    void OnHitEnemy(const hit_event& hit);
    void OnEndShot();
};

/// Answers a blow that the hero takes.
class equip_getHit_bullet : public bullet_skill {
public:
    static void describe(Type<equip_getHit_bullet>& type);

    enum class en_bulletDir { attacker, random };

    int maxCount = 3;  ///< blows answered between two shots; 0 for no limit
    en_bulletDir bulletDirType = en_bulletDir::attacker;

    std::string updatedDesc(const lvRange* range) override;

private:
    void OnGetHit(const hit_event& hit);
};

}  // namespace murko
