#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/services/services.h"

namespace engine {

/// The player's account. Scores and screens do nothing while signed out; a screen that is asked for during
/// the sign-in waits for it.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void sign_in() {}
    virtual bool is_signed_in() const { return false; }
    virtual void report_score(const std::string& /*leaderboard*/, std::int64_t /*score*/) {}
    /// All of them for an empty name.
    virtual void show_leaderboard(const std::string& /*leaderboard*/) {}
    virtual void show_achievements() {}

    Event<> signed_in;
};

struct CloudAnswer {
    std::string error;  ///< empty on success
    std::string bytes;  ///< what a read found; empty for an unused slot

    bool ok() const { return error.empty(); }
};

/// Named slots of bytes that follow the signed-in player from device to device.
/// Each request is answered once, unless its `owner` has been destroyed by then.
class CloudSaves {
public:
    using Reply = std::function<void(const CloudAnswer&)>;

    virtual ~CloudSaves() = default;

    /// Comes before reading or writing. The service resolves conflicts between devices by itself.
    virtual void open(const std::string& /*slot*/, AnyRef /*owner*/, Reply) {}
    virtual bool is_open(const std::string& /*slot*/) const { return false; }
    virtual void read(const std::string& /*slot*/, AnyRef /*owner*/, Reply) {}
    virtual void write(const std::string& /*slot*/, std::string /*bytes*/, AnyRef /*owner*/, Reply) {}
};

}  // namespace engine
