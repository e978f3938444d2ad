/*
 * Turns an event into a line of JSON and appends it to a file of limited size; the event is
 * dropped while the analytics server has an error, and a file error is only logged.
 */
#include "platform/local_services/local_analytics.h"

#include "engine/storage/folder.h"
#include "engine/storage/json.h"
#include "engine/storage/storage.h"
#include "platform/local_services/network.h"

namespace platform {

void LocalAnalytics::send(const std::string& event, const engine::Value::Map& values) {
    if (!network().error(Server::analytics).empty()) return;
    const auto now = static_cast<std::int64_t>(engine::app().clock().now());
    // Written at once, since the last events of all are sent while the game quits.
    const std::string line =
        engine::to_json(engine::Value::Map{{"time", now}, {"event", event}, {"values", values}}) + '\n';
    try {
        engine::Folder& folder = engine::storage().folder();
        // The new line counts before it is written: a file of 262,000 bytes takes a line of 144
        // but is renamed for one of 145. An absent file counts as 0.
        if (folder.size(file).value_or(0) + line.size() > max_bytes) folder.rename(file, previous_file);
        folder.append(file, line);
    } catch (const engine::FileError& error) {
        engine::log_warning(error.what());
    }
}

}  // namespace platform
