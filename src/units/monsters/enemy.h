#pragma once

#include <optional>

#include "units/unit.h"

namespace murko {

struct dmg;
class ui_enemyHpBar;

/// A monster. Its behaviours are the nse::verb components beside it.
class enemy : public unit {
public:
    static void describe(Type<enemy>& type);

    static inline Event<> OnDeath, OnBossClear, OnGetBackAttack;

    std::string fixedMapPath;  ///< a boss's arena below "map/boss/"; empty for the default one
    int bossCount = 1;
    Vec2 customDeathCamPos{-1, -1};

    bool haveXp = true;
    int myTurnN = 1;
    std::optional<std::vector<std::string>> ar_itemDropCode;  ///< pickups that replace the random loot
    int itemDropParter = -1;                                  ///< of a group, only the last to die drops
    int physicalProtect = 0, magicalProtect = 0;
    Ref<Object> tr_skin;
    Ref<ui_enemyHpBar> hpBar;

    en_type type() const override { return en_type::enemy; }
    void setup(int level, bool boss, bool eventBoss);
    bool isBoss() const { return _isBoss; }
    bool isEventBoss() const { return _isEventBoss; }
    bool alert() const { return _alert; }
    void set_alert(bool value);
    bool bl_veil() const { return _bl_veil; }
    void set_bl_veil(bool value);
    void checkVeil();
    int lv() const { return _lv; }
    void set_lv(int value);
    void set_lv_offset(float value);
    int hp() const { return _hp; }
    int maxHp() const { return _maxHp; }
    void setSkinScale(float factor);
    bool bl_myTurn() const;

    void getDmg(const dmg& hit);
    void forcedDeath();

private:
    bool _isBoss = false, _isEventBoss = false, _alert = false, _bl_veil = true;
    int _lv = 1, _hp = 0, _maxHp = 0;
};

}  // namespace murko
