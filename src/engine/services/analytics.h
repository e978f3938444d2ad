#pragma once

#include <string>

#include "engine/base/value.h"
#include "engine/services/services.h"

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;

    /// Has no result, and is not tried again.
    virtual void send(const std::string& /*event*/, const Value::Map& /*values*/) {}
};

}  // namespace engine
