#pragma once

// What several kinds of skill have in common.
#include "equipment/skills/equip_skill.h"

namespace murko {

class bullet;

/// A skill that its use arms, and that glows on the hero until it fires.
class armed_skill : public equip_skill {
public:
    static void describe(Type<armed_skill>& type);

    Template pre_aura;

    void useSkill() override;
    void disarm() override;

protected:
    /// A skill can be given up for another in the middle of a shot, and what it shows is not below it.
    void on_destroy() override { disarm(); }
    void showAura(float z = effect_z);
    void removeAura();

private:
    Ref<Object> gbj_aura;
};

/// An armed skill that hurts through bullets. Each kind declares the fields here that it reads.
class bullet_skill : public armed_skill {
public:
    static void describe(Type<bullet_skill>& type);

    Template pre_bullet;
    Sound sound_shot;
    float shotDelay = 0.2f;  ///< seconds after each shot
    Vec2 shotNum_b{1, 0};    ///< shots, one after another
    Vec2 bulletNum_b{1, 0};  ///< bullets at once

    virtual int shotNum() const { return relativeInt(shotNum_b); }
    virtual int bulletNum() const { return relativeInt(bulletNum_b); }

protected:
    static constexpr Vec2 up{0, 1};

    bullet& fire(Vec2 from, Vec2 direction, Ref<Object> target = {}) const;
    /// The text of `key`, filled with the bullet's name, the damage and a count.
    std::string bulletDesc(std::string_view key, Vec2 count, const lvRange* range,
                           read_at level = read_at::relativeLv) const;
};

/// Whoever set a skill off. A bullet may be gone before the skill is through, which then goes on from
/// where the bullet last was.
class launcher {
public:
    explicit launcher(Object& source) : _source(source) { follow(); }

    Vec2 position() { return follow()._position; }
    Vec2 facing() { return follow()._facing; }
    bool isHero() const;
    /// Only the hero turns.
    void headTo(Vec2 direction) const;

private:
    launcher& follow();

    Ref<Object> _source;
    Vec2 _position, _facing;
};

/// The area in which a skill looks for victims: a detector below the item, active only while it strikes.
class strike_zone {
public:
    void make(const Template& pre_detector, Object& item);
    /// It knows what stands in it once the frame's contacts are through.
    void open(Vec2 position, float angle, Vec2 size) const;
    void close() const;
    std::vector<Ref<Object>> occupants() const;

private:
    Ref<Object> gbj_detector;
};

/// The living monsters within `radius` that no block hides, in no useful order.
std::vector<Ref<Object>> visibleMonsters(Vec2 from, float radius);
Ref<Object> nearestVisibleMonster(Vec2 from, float radius);
Vec2 randomDirection();
inline Vec2 floorPos(const Object& object) { return object.position().xy(); }

}  // namespace murko
