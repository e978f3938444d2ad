#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Application;
class Folder;
}  // namespace engine

namespace platform {

struct LocalServiceOptions {
    /// The player's account: the cloud slot, purchases and scores. Data folders that share it are devices
    /// of one player. Null: "cloud" in the application's data folder, or memory if it has none.
    std::shared_ptr<engine::Folder> cloud;
    /// Empty: links are only logged.
    std::function<void(const std::string& url)> open_url;
    /// Looks the sheets' texts up in the game's string table. Empty: they show their keys.
    std::function<std::optional<std::string>(std::string_view key)> translate;
};

/// Provides every interface of engine/services with one that works on this machine alone.
/// Call it after Storage::open. Tests set the weather through platform::Network.
void install_local_services(engine::Application& app, LocalServiceOptions options = {});

}  // namespace platform
