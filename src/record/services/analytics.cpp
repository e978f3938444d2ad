/*
 * Sends a named event with its values, then logs the name; test devices do neither.
 */
#include "engine/services/analytics.h"

#include "record/core.h"

namespace murko {

void core::AnalyticsReport(const std::string& name, const engine::Value::Map& values) {
    if (*isTestDevice) return;
    engine::service<engine::Analytics>().send(name, values);
    engine::log("#아날리틱스 :" + name);
}

}  // namespace murko
