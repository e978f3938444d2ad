/*
 * Builds the list of configuration layers that lookups search from front to back, so the order of
 * insertion here decides which value wins.
 */
#include "engine/storage/settings.h"

#include "engine/content/resources.h"
#include "engine/storage/folder.h"
#include "engine/storage/json.h"
#include "engine/storage/storage.h"

namespace engine {

Settings::Settings() {
    try {
        if (const auto text = storage().folder().read("settings.json"))
            _layers.emplace_back(parse_json(*text).as_map());
    } catch (const std::runtime_error& error) {
        // No layer was added then, so packaged values answer alone.
        log_error(std::string("settings.json is ignored: ") + error.what());
    }
    if (const Value* packaged = resources().document("services.settings.yaml")) _layers.push_back(*packaged);
}

}  // namespace engine
