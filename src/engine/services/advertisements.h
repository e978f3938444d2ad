#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/services/services.h"

namespace engine {

enum class AdKind { interstitial, rewarded };

struct AdAccount {
    std::string sdk_key;
    std::string user_id;
    std::vector<std::string> data_processing_options;  ///< passed on to partner networks
};

/// Holds at most one loaded advertisement of each kind. Showing one uses it up, and pauses the application.
class Advertisements {
public:
    virtual ~Advertisements() = default;

    virtual void initialize(const AdAccount&) {}
    virtual void load(AdKind, const std::string& /*unit_id*/) {}
    virtual bool is_loaded(AdKind) const { return false; }
    virtual void show(AdKind) {}
    /// What the service draws an advertisement of that kind with, when it draws one itself: empty when the
    /// network shows its own.
    virtual Template look(AdKind) const { return {}; }

    Event<> initialized;
    Event<AdKind> loaded;
    Event<AdKind> load_failed;
    Event<AdKind> display_failed;
    Event<> reward_earned;  ///< just before `hidden`, for a rewarded one that was watched to its end
    Event<AdKind> hidden;
};

/// Pages of offers, asked for by the name of a placement.
class Offerwall {
public:
    virtual ~Offerwall() = default;

    /// There is no answer if the placement has no content.
    virtual void request(const std::string& /*placement*/) {}
    virtual bool is_ready(const std::string& /*placement*/) const { return false; }
    virtual void show(const std::string& /*placement*/) {}

    Event<> connected;
    Event<const std::string&> content_ready;
    Event<const std::string&> content_dismissed;
};

}  // namespace engine
