#include <iostream>

#include "app/assembly.h"
#include "app/options.h"
#include "engine/base/build_settings.h"
#include "engine/storage/disk_folder.h"
#include "platform/sdl/machine.h"
#include "platform/sdl/main_loop.h"
#include "platform/sdl/real_clock.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/window.h"

namespace {

void play(const app::Options& options) {
    const auto data = std::make_shared<engine::DiskFolder>(
        options.data_dir.empty() ? engine::user_data_path("murko") : options.data_dir);
    data->claim();

    platform::Window window("Murko", options.size);
    const auto clock = std::make_shared<platform::RealClock>();
    engine::Device device = platform::describe_machine();
    device.identifier = app::device_identifier(*data);
    device.screen_size = window.fit().size;

    std::vector<std::string> own_resources;
    if (!options.resources_dir.empty()) own_resources.push_back(options.resources_dir);

    const auto application = app::assemble({
        .config =
            {.resource_roots = own_resources, .data_dir = data->path(), .device = device, .clock = clock},
        .data = data,
        .cloud =
            options.cloud_dir.empty() ? nullptr : std::make_shared<engine::DiskFolder>(options.cloud_dir),
        .audio = platform::open_sdl_audio(),
        .open_url = platform::open_url,
    });
    application->load_scene(options.editor ? "design" : "start");
    platform::run_in_window(*application, window, *clock);
}

}  // namespace

int main(int argc, char** argv) try {
    const app::Options options = app::parse_options({argv + 1, argv + argc});
    if (options.help) {
        std::cout << app::usage();
    } else if (options.version) {
        std::cout << "murko " << engine::build_settings().version << '\n';
    } else {
        play(options);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "murko: " << error.what() << '\n';
    return 1;
}
