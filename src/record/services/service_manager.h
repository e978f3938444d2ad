#pragma once

#include "record/common.h"

namespace murko {

/// The player's account with the platform: sign-in, leaderboards and achievements.
class service_manager : public Component, public single<service_manager> {
public:
    static void describe(Type<service_manager>& type);

    /// Signs in, or tells the player that the device is offline.
    void gs_init();
    bool gs_isInited() const;

    // Dropped while signed out.
    void reportScore_combatPower();
    void reportScore_floor();

    // These sign in first if need be.
    void open_leaderboard_total();
    void open_native_leaderboard() { open_leaderboard_total(); }
    void open_leaderboard_power();
    void open_native_achievement();

    void restorePurchases();

private:
    void on_create() override;
};

}  // namespace murko
