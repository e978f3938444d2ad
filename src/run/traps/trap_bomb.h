#pragma once

#include "units/obj.h"

namespace murko {

/// Lit by a touch, it goes off at the next turn change.
class trap_bomb : public obj {
public:
    static void describe(Type<trap_bomb>& type);

    bool isUsed = false;  ///< lit
    Template pre_boom;
    int team = 2;
    float radius = 3;     ///< world units
    float perDmg = 0.6f;  ///< of each victim's maximum HP
    Ref<Object> ic_area;  ///< a mark of radius 1
    Ref<Object> ef_fuse;  ///< optional: shown while it is lit
    std::vector<Ref<engine::Collider>> ar_coll;

    en_type type() const override { return en_type::trap; }
    void use() { isUsed = true; }
    /// Shows its reach for one frame.
    void aimedInfo() { bl_aimedInfo = true; }

private:
    void on_create() override;
    void on_frame() override;
    void on_disable() override { set_bl_death(true); }
    void Game_OnTurnChanged();
    void explode();

    bool bl_aimedInfo = false;
};

}  // namespace murko
