#pragma once

#include <map>
#include <set>

#include "engine/services/advertisements.h"

namespace platform {

/// Shows a placeholder with a countdown where an advertisement would be.
class LocalAdvertisements final : public engine::Advertisements {
public:
    void initialize(const engine::AdAccount& account) override;
    void load(engine::AdKind kind, const std::string& unit_id) override;
    bool is_loaded(engine::AdKind kind) const override { return _loaded.contains(kind); }
    void show(engine::AdKind kind) override;
    engine::Template look(engine::AdKind kind) const override;

private:
    void display(engine::AdKind kind);

    std::set<engine::AdKind> _loaded;
};

/// Shows the text that the setting "offerwall" gives a placement.
class LocalOfferwall final : public engine::Offerwall {
public:
    void connect();

    void request(const std::string& placement) override;
    bool is_ready(const std::string& placement) const override { return _ready.contains(placement); }
    void show(const std::string& placement) override;

private:
    std::map<std::string, std::string> _ready;
};

}  // namespace platform
