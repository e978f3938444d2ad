/*
 * Starts the advertisement service and lets its events keep one advertisement of each kind loaded.
 * Once the service reports that it is ready, the remaining handlers are added and both kinds are
 * loaded for the first time; after that, a closed, undisplayable or failed advertisement leads to
 * the next load. A request for a reward only stores its code, which is read again when the service
 * reports the reward as earned.
 */
#include "record/services/kestamAdNetwork.h"

#include <cmath>

#include "engine/content/type.h"
#include "engine/storage/settings.h"
#include "engine/storage/storage.h"
#include "record/core.h"
#include "ui/lobby/ui_startReady.h"
#include "ui/run/ui_gameover.h"
#include "ui/shop/shop_freeGold.h"
#include "ui/shop/shop_freeUniqueBox.h"

namespace murko {

using engine::AdKind;

namespace {

constexpr float attemptSeconds = 5;

engine::Advertisements& ads() { return engine::service<engine::Advertisements>(); }

template <class Screen>
void rewardThrough() {
    // The player may have left the screen by the time the reward comes; then nothing is called.
    if (const auto screen = Screen::instance()) screen->getAdsReward();
}

}  // namespace

void kestamAdNetwork::describe(Type<kestamAdNetwork>& type) {
    type.field("bl_testMode", &kestamAdNetwork::bl_testMode);
}
ENGINE_COMPONENT(kestamAdNetwork);

void kestamAdNetwork::on_create() {
    // A second instance must stop here, or the service would be initialized and its events handled
    // twice.
    if (!become_lasting_instance() || bl_testMode) return;
    interstitialAdUnitId = engine::setting<std::string>("interstitialAdUnitId");
    rewardedAdUnitId = engine::setting<std::string>("rewardedAdUnitId");
    // Added before the service is started, so that the event cannot come too early to be heard.
    ads().initialized.add(*this, &kestamAdNetwork::setUpUnits);
    ads().initialize({.sdk_key = engine::setting<std::string>("adSdkKey"),
                      .user_id = engine::app().device().identifier,
                      .data_processing_options = {}});
}

void kestamAdNetwork::setUpUnits() {
    engine::log("advertisements are ready");
    // A successful load sets the count back, so the next failure waits 2 s again.
    ads().loaded.add(*this, [this](AdKind kind) { retryAttempt(kind) = 0; });
    ads().load_failed.add(*this, [this](AdKind kind) { start(co_retryLoad(kind)); });
    ads().display_failed.add(*this, &kestamAdNetwork::load);
    ads().hidden.add(*this, &kestamAdNetwork::load);
    ads().reward_earned.add(*this, &kestamAdNetwork::giveReward);
    load(AdKind::interstitial);
    load(AdKind::rewarded);
}

int& kestamAdNetwork::retryAttempt(AdKind kind) {
    return kind == AdKind::rewarded ? retryAttempt_r : retryAttempt_i;
}

void kestamAdNetwork::load(AdKind kind) {
    ads().load(kind, kind == AdKind::rewarded ? rewardedAdUnitId : interstitialAdUnitId);
}

Routine kestamAdNetwork::co_retryLoad(AdKind kind) {
    // The count is raised before it is used: the first failure waits 2 s, the second 4 s, the
    // third 8 s, separately for each kind.
    co_await engine::seconds(std::ldexp(1.0f, ++retryAttempt(kind)));
    load(kind);
}

bool kestamAdNetwork::showsInterstitials() const {
    return !bl_testMode && engine::prefs().get("noAds", 0) == 0 && core::totalPlayCount() >= 2;
}

void kestamAdNetwork::showInterstitialAd() {
    if (bl_testMode) return;
    engine::log("show interstitial ad");
    // Noted before the check below, so the flag is raised even when nothing is loaded.
    noteAttempt();
    if (ads().is_loaded(AdKind::interstitial)) ads().show(AdKind::interstitial);
}

void kestamAdNetwork::showRewardAd(const std::string& code) {
    if (bl_testMode) {
        rewardCode = code;
        return;
    }
    noteAttempt();
    if (!rewardAdIsReady()) return;
    // Set only once an advertisement is ready, so a refused request leaves the earlier code alone,
    // and before it is shown, so that the reward finds its code.
    rewardCode = code;
    ads().show(AdKind::rewarded);
}

bool kestamAdNetwork::rewardAdIsReady() const { return ads().is_loaded(AdKind::rewarded); }

void kestamAdNetwork::noteAttempt() {
    // An earlier attempt's routine would clear the flag too soon.
    _attempt.stop();
    _attempt = start(co_attempt());
}

Routine kestamAdNetwork::co_attempt() {
    wasTryShowAds = true;
    co_await engine::seconds(attemptSeconds);
    wasTryShowAds = false;
}

void kestamAdNetwork::giveReward() {
    // A code that matches none of these pays nothing.
    if (rewardCode == "revive") return rewardThrough<ui_gameover>();
    if (rewardCode == "freeGold") return rewardThrough<shop_freeGold>();
    if (rewardCode == "freeUniqueBox") return rewardThrough<shop_freeUniqueBox>();
    if (rewardCode == "startCard") return rewardThrough<ui_startReady>();
}

}  // namespace murko
