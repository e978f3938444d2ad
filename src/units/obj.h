#pragma once

#include "record/common.h"

namespace murko {

/// Something with a name that the player reads.
class info : public Component {
public:
    static void describe(Type<info>& type);

    std::string localizeCode;  ///< text key; the object's name serves when it is empty

    std::string localName() const;
};

/// Something on the floor that faces a way and can die.
class obj : public info {
public:
    enum class en_type { obj, bullet, boom, trap, enemy, hero, aoe };

    static void describe(Type<obj>& type);

    Vec2 dir;
    float skinScale = 1;  ///< of its model, for effects that are sized by body

    /// The turn about z that points +y along `dir`.
    float angle() const;
    virtual en_type type() const { return en_type::obj; }
    bool bl_death() const { return _bl_death; }
    virtual void set_bl_death(bool value) { _bl_death = value; }

private:
    bool _bl_death = false;
};

}  // namespace murko
