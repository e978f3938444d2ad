/*
 * Answers requests for advertisements and offers through the network, and shows the content as
 * sheets. Loading marks a kind or a placement as ready, and showing it uses that mark up, so a
 * further show needs a further load. Outcomes reach the game as events raised from the network's
 * and the sheets' callbacks.
 */
#include "platform/local_services/local_advertisements.h"

#include "engine/storage/settings.h"
#include "platform/local_services/network.h"
#include "platform/local_services/sheets.h"

namespace platform {

using engine::AdKind;

static constexpr float advertisement_seconds = 3;

void LocalAdvertisements::initialize(const engine::AdAccount&) {
    network().post([this] { initialized.raise(); });
}

void LocalAdvertisements::load(AdKind kind, const std::string&) {
    // The first callback marks the kind as loaded. The second takes an empty error for success and
    // picks the event by it.
    network().request(
        Server::advertisements, [this, kind] { _loaded.insert(kind); },
        [this, kind](const std::string& error) { (error.empty() ? loaded : load_failed).raise(kind); });
}

void LocalAdvertisements::show(AdKind kind) {
    // The erase comes first, so the loaded advertisement is spent even when the server is failing.
    // A kind that was not loaded ends in display_failed too.
    const bool playable = _loaded.erase(kind) > 0 && !network().conditions(Server::advertisements).failing;
    network().post([this, kind, playable] { playable ? display(kind) : display_failed.raise(kind); });
}

engine::Template LocalAdvertisements::look(engine::AdKind /*kind*/) const { return sheet_look(); }

void LocalAdvertisements::display(AdKind kind) {
    const bool rewarded = kind == AdKind::rewarded;
    const auto closed = [this, kind, rewarded](bool watched) {
        // The reward comes before the hidden event, so a listener that resumes the game on the
        // latter already has it. Closing a rewarded advertisement early skips the reward but still
        // raises hidden.
        if (rewarded && watched) reward_earned.raise();
        hidden.raise(kind);
    };
    sheets().show({.name = "advertisement",
                   .title = words("sheet_ad"),
                   .message = rewarded ? words("sheet_ad_rewarded") : words("sheet_ad_camp"),
                   .accept = rewarded ? words("sheet_collect") : words("sheet_continue"),
                   .cancel = words("sheet_close"),
                   .countdown = advertisement_seconds,
                   .closed = closed});
}

void LocalOfferwall::connect() {
    network().connect(Server::offerwall, [this] { connected.raise(); });
}

void LocalOfferwall::request(const std::string& placement) {
    network().request(Server::offerwall, {}, [this, placement](const std::string& error) {
        auto offers = engine::setting<std::map<std::string, std::string>>("offerwall");
        // A failed request and a placement without an entry in the setting both end here without
        // an event, so a caller must not wait for content_ready.
        if (!error.empty() || !offers.contains(placement)) return;
        _ready[placement] = offers[placement];
        content_ready.raise(placement);
    });
}

void LocalOfferwall::show(const std::string& placement) {
    // Extracting makes is_ready() false at once, and the extracted node keeps the text alive for
    // the sheet below.
    const auto content = _ready.extract(placement);
    if (!content) return;
    sheets().show({.name = "offerwall",
                   .title = words("sheet_offers"),
                   .message = words(content.mapped()),
                   .accept = words("sheet_close"),
                   .closed = [this, placement](bool) { content_dismissed.raise(placement); }});
}

}  // namespace platform
