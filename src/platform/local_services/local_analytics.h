#pragma once

#include "engine/services/analytics.h"

namespace platform {

/// Appends one JSON line per event to a file in the data folder. A full file makes way for a new one, and
/// only the last full one is kept.
class LocalAnalytics final : public engine::Analytics {
public:
    static constexpr char file[] = "analytics.jsonl";
    static constexpr char previous_file[] = "analytics.previous.jsonl";
    static constexpr std::size_t max_bytes = 256 * 1024;

    void send(const std::string& event, const engine::Value::Map& values) override;
};

}  // namespace platform
