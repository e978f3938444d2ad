/*
 * Builds the application from its parts and supplies the identifier of the device. assemble()
 * completes the caller's configuration from the build settings, creates the application and then
 * sets up its systems. device_identifier() needs nothing but the data folder, so it can run first
 * and its result can go into that configuration.
 */
#include "app/assembly.h"

#include <random>

#include "engine/audio/audio_output.h"
#include "engine/base/build_settings.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/storage/folder.h"
#include "engine/storage/storage.h"
#include "platform/local_services/local_services.h"
#include "record/strings/localStr.h"

namespace app {

std::unique_ptr<engine::Application> assemble(Parts parts) {
    const engine::BuildSettings& build = engine::build_settings();
    parts.config.version = build.version;
    // Appended behind the caller's own folders, which stay first in the list.
    for (const std::string& root : build.resource_roots()) parts.config.resource_roots.push_back(root);

    auto application = std::make_unique<engine::Application>(std::move(parts.config));
    // Systems step in the order of their first use, and the others read the input.
    application->system<engine::Input>();
    application->system<engine::Storage>().open(std::move(parts.data));
    if (parts.audio) application->provide<engine::AudioOutput>(std::move(parts.audio));
    platform::install_local_services(*application, {.cloud = std::move(parts.cloud),
                                                    .open_url = std::move(parts.open_url),
                                                    .translate = murko::localStr::find});
    return application;
}

std::string device_identifier(engine::Folder& data) {
    const std::string file = "device-id.txt";
    constexpr std::string_view digits = "0123456789abcdef";
    constexpr std::size_t length = 32;

    std::string identifier(engine::trimmed(data.read(file).value_or("")));
    // Only 32 lower-case digits are accepted; a missing or cut-off file leads to a new identifier.
    if (identifier.size() == length && identifier.find_first_not_of(digits) == identifier.npos)
        return identifier;

    identifier.resize(length);
    std::random_device entropy;
    // 16 divides the range of random_device's unsigned int evenly, so no digit is favoured.
    for (char& digit : identifier) digit = digits[entropy() % digits.size()];
    // The line break is trimmed off at the next start, before the length is checked.
    data.replace(file, identifier + '\n');
    return identifier;
}

}  // namespace app
