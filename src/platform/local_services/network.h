#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/application.h"

namespace platform {

enum class Server { store, advertisements, offerwall, game_services, cloud, analytics };

/// Stands between the local services and their callers, so that answers take time and can go wrong.
class Network final : public engine::System {
public:
    struct Conditions {
        float delay = 0;  ///< real seconds; with none, an answer comes in the next frame
        bool offline = false;
        bool failing = false;
    };

    bool online = true;  ///< off takes every server away, and the game can tell
    Conditions& conditions(Server server) { return _conditions[server]; }

    /// Why the server cannot be used now; empty if it can.
    std::string error(Server server);

    /// Runs `work` in a later frame, then `answer`. Its error is empty unless the server could not be used,
    /// which skips the work, or the work threw.
    void request(Server server, std::function<void()> work,
                 std::function<void(const std::string& error)> answer);
    /// Calls `connected` once the server can be used, however long that takes.
    void connect(Server server, std::function<void()> connected);
    /// In the next frame, whatever the conditions.
    void post(std::function<void()> call) { schedule(0, std::move(call)); }

private:
    struct Pending {
        double due;
        std::int64_t frame;
        std::function<void()> call;
    };

    void on_input() override;
    void schedule(float delay, std::function<void()> call);

    std::map<Server, Conditions> _conditions;
    std::vector<Pending> _pending;
};

inline Network& network() { return engine::app().system<Network>(); }

}  // namespace platform
