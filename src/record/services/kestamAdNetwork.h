#pragma once

#include <string>

#include "engine/services/advertisements.h"
#include "record/common.h"

namespace murko {

/// Keeps an interstitial and a rewarded advertisement loaded, and hands each reward to the screen that
/// asked for it. Its key and unit ids are settings.
class kestamAdNetwork : public Component, public single<kestamAdNetwork> {
public:
    static void describe(Type<kestamAdNetwork>& type);

    bool bl_testMode = false;  ///< the service is never started, and nothing is shown
    /// For 5 s after each attempt to show one, so that the pause it causes is not taken for the player's.
    bool wasTryShowAds = false;
    std::string rewardCode;  ///< of the rewarded advertisement shown last

    /// Whether the player is shown one as a run reaches its camp: not once ads are bought off, nor in the
    /// first run.
    bool showsInterstitials() const;
    // Both do nothing more when none is loaded.
    void showInterstitialAd();
    /// "revive", "freeGold", "freeUniqueBox" or "startCard".
    void showRewardAd(const std::string& code);

    bool rewardAdIsReady() const;

private:
    void on_create() override;
    void setUpUnits();
    int& retryAttempt(engine::AdKind kind);
    void load(engine::AdKind kind);
    Routine co_retryLoad(engine::AdKind kind);
    void noteAttempt();
    Routine co_attempt();
    void giveReward();

    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    int retryAttempt_i = 0;
    int retryAttempt_r = 0;
    RoutineHandle _attempt;
};

}  // namespace murko
