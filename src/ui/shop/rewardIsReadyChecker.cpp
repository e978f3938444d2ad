/*
 * Polls the connection and the ad service every frame and shows the object that fits: ready,
 * loading or offline. The connection is asked first, and a missing ad service counts as loading.
 */
#include "engine/content/type.h"
#include "engine/services/host.h"
#include "record/services/kestamAdNetwork.h"

namespace murko {

/// Shows on a button whether there is an advertisement to watch.
class rewardIsReadyChecker : public Component {
public:
    enum class state { idle, noWifi, ready, loading };

    static void describe(Type<rewardIsReadyChecker>& type) {
        type.field("normal", &rewardIsReadyChecker::normal);
        type.field("loading", &rewardIsReadyChecker::loading);
        type.field("wifi", &rewardIsReadyChecker::wifi);
    }

    Ref<Object> normal, loading, wifi;

private:
    void on_frame() override {
        if (!engine::service<engine::Host>().is_online()) return set_st(state::noWifi);
        const auto ads = kestamAdNetwork::instance();
        set_st(ads && ads->rewardAdIsReady() ? state::ready : state::loading);
    }

    void set_st(state value) {
        // The objects are touched only on a change, though this runs each frame.
        if (value == _st) return;
        _st = value;
        normal->set_active(_st == state::ready);
        loading->set_active(_st == state::loading);
        wifi->set_active(_st == state::noWifi);
    }

    // on_frame() never sets idle, so the first frame's state always differs and puts all three
    // objects in order, however they were set before.
    state _st = state::idle;
};
ENGINE_COMPONENT(rewardIsReadyChecker);

}  // namespace murko
