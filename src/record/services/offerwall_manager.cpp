/*
 * Requests both placements when the offerwall connects, shows the first as soon as its content is
 * ready, and shows the second when the first is dismissed. The flag for the first is never reset,
 * so a later connection requests nothing more.
 */
#include "record/services/offerwall_manager.h"

#include "engine/content/type.h"
#include "engine/services/advertisements.h"

namespace murko {

namespace {

constexpr char firstPlacement[] = "Lobby1";
constexpr char secondPlacement[] = "Lobby2";

engine::Offerwall& offerwall() { return engine::service<engine::Offerwall>(); }

}  // namespace

ENGINE_COMPONENT(offerwall_manager);

void offerwall_manager::on_create() {
    if (!become_lasting_instance()) return;
    offerwall().connected.add(*this, &offerwall_manager::connected);
    offerwall().content_ready.add(*this, &offerwall_manager::contentReady);
    offerwall().content_dismissed.add(*this, &offerwall_manager::contentDismissed);
}

void offerwall_manager::connected() {
    if (_firstShown) return;
    offerwall().request(firstPlacement);
    offerwall().request(secondPlacement);
}

void offerwall_manager::contentReady(const std::string& placement) {
    if (_firstShown || placement != firstPlacement) return;
    // Set before showing, so that a repeated ready event does not show it again.
    _firstShown = true;
    offerwall().show(placement);
}

void offerwall_manager::contentDismissed(const std::string& placement) {
    // If the second is not ready at this moment, it is not shown later either.
    if (placement == firstPlacement && offerwall().is_ready(secondPlacement))
        offerwall().show(secondPlacement);
}

}  // namespace murko
