#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/application.h"

namespace engine {
class AudioOutput;
class Folder;
}  // namespace engine

namespace app {

/// All that differs between the game in its window, the playtest tool and a test.
struct Parts {
    /// The build's version and resource folders are added to it.
    engine::AppConfig config;
    std::shared_ptr<engine::Folder> data;
    std::shared_ptr<engine::Folder> cloud;       ///< none: the services' own choice
    std::shared_ptr<engine::AudioOutput> audio;  ///< none: silence
    std::function<void(const std::string&)> open_url;
};

/// The application with its resources, storage, services and sound, and no scene yet.
std::unique_ptr<engine::Application> assemble(Parts parts);

/// 32 hexadecimal digits, drawn at the first start and kept in the data folder. They tell nothing about
/// the machine. Throws FileError.
std::string device_identifier(engine::Folder& data);

}  // namespace app
