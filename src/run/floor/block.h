#pragma once

#include "record/common.h"

namespace murko {

struct dmg;

/// A wall, a rock or a door.
class block : public Component {
public:
    static void describe(Type<block>& type);
    static inline Event<> onDestroy;

    bool isHard = false;  ///< only damage with affectHardBlock counts
    bool isDoor = false;  ///< ignores damage; destroy() opens it
    bool isBossDoor = false;
    int maxHp = 1;  ///< hits, whatever their amount

    Cell cell;
    bool isDestroyed = false;

    int hp() const { return _hp; }
    void set_hp(int value) { _hp = engine::clamp(value, 0, maxHp); }
    void getDmg(const dmg& hit);
    void destroy();
    /// Closes an opened door again.
    void revive();

private:
    int _hp = 1;
};

}  // namespace murko
