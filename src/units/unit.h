#pragma once

#include "units/obj.h"

namespace murko {

class buff;

/// The hero or a monster: takes turns and carries buffs.
class unit : public obj {
public:
    static void describe(Type<unit>& type);

    std::vector<std::string> ar_immune;  ///< buff codes

    std::vector<Ref<buff>> ar_buff;
    Ref<Object> box_ef_buff;
    Vec2 velocity;
    bool bl_rot = false;

    // What resetFinalStat and checkBuff leave.
    bool bl_canGetHp = true;
    bool bl_skipTurn = false;
    float dmgMultiply = 1, getDmgMultiply = 1, maxHpMultiply = 1, buff_moveSpeed = 1, buff_moveDist = 1;

    bool hasBuff() const { return !ar_buff.empty(); }
    virtual void add_buff(const buff& new_buff, Ref<Object> attacker);
    void remove_buff(buff& old_buff);
    void removeAll_badBuff();
    void remove_allBuff();
    void turnCount_buff();
    void turnCount_goodBuff();
    void turnCount_badBuff();
    void resetFinalStat();
    void checkBuff();
    void skipTurn();
    /// Null for an empty template.
    Object* attachEf(const Template& pre, bool sizeByBody);

    virtual void headTo(Vec2 /*direction*/) {}
    virtual void headTo(Quat /*rotation*/) {}
    virtual void headTo(float /*degrees*/) {}

protected:
    void on_create() override;

private:
    /// The first buff of that code, or null.
    buff* findBuff(std::string_view code) const;
    bool resists(const buff& new_buff) const;
    /// The buff that a new one removes as it lands, or null.
    buff* displacedBy(const buff& new_buff) const;
    void countDown(buff& counted);
};

}  // namespace murko
