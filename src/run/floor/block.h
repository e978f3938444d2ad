#pragma once

#include <map>

#include "engine/draw/material.h"
#include "record/common.h"

namespace engine {
class Mesh;
}

namespace murko {

struct dmg;

/// A wall, a rock or a door.
class block final : public Component {
public:
    static void describe(Type<block>& type);
    static inline Event<> onDestroy;

    bool isHard = false;  ///< only damage with affectHardBlock counts
    bool isDoor = false;  ///< ignores damage; destroy() opens it
    bool isBossDoor = false;
    int maxHp = 1;  ///< hits, whatever their amount

    std::vector<Ref<Object>> ar_doorSkin;  ///< by map::en_getConnectDir
    std::vector<engine::Material> ar_mat;  ///< a door's look: closed, open
    Template pre_ef_break;

    Cell cell;
    bool isDestroyed = false;

    int hp() const { return _hp; }
    void set_hp(int value) { _hp = engine::clamp(value, 0, maxHp); }
    void getDmg(const dmg& hit);
    void destroy();
    /// Closes an opened door again.
    void revive();
    /// True for a boss door that holds the hero in the fight. A hero who was squeezed out through a wall, as
    /// one jammed in a boss can be, is let in again.
    bool holdsHero() const;

private:
    void on_create() override;
    void on_start() override;
    void setOpen(bool open);
    Routine co_setHeroToBossFightPos();

    int _hp = 1;
    Ref<engine::Mesh> mr;
    Ref<engine::Collider> coll;
};

/// Marks a cell in the map editor. In a run it removes its object.
class block_start : public Component {
    void on_start() override;
};

/// Gives a broken rock's chips the colour of the floor's rocks.
class block_chips : public Component {
public:
    static void describe(Type<block_chips>& type);

    std::map<std::string, Color> colors;  ///< by the floor's concept

private:
    void on_create() override;
};

}  // namespace murko
