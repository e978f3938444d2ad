#pragma once

#include <string>

#include "engine/services/services.h"

namespace engine {

/// The system that the game runs on.
class Host {
public:
    virtual ~Host() = default;

    virtual bool is_online() const { return false; }
    /// Hands a web or mail link to the program that the player uses for those.
    virtual void open_url(const std::string& /*url*/) {}
    /// The system's own dialog, with one button, above whatever the game shows.
    virtual void alert(const std::string& /*title*/, const std::string& /*message*/) {}
};

}  // namespace engine
