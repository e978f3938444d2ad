/*
 * Starts the game in a window: gathers the data folder, window, clock and device description,
 * hands them to assemble(), loads the first scene and runs the main loop. The order matters, since
 * the identifier needs the folder, the screen size needs the window, and both go into the
 * configuration.
 */
#include "app/windowed.h"

#include "app/assembly.h"
#include "app/options.h"
#include "engine/storage/disk_folder.h"
#include "platform/sdl/machine.h"
#include "platform/sdl/main_loop.h"
#include "platform/sdl/real_clock.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/window.h"

namespace app {

void play_in_window(const Options& options, const std::function<void(engine::Application&)>& prepare) {
    const auto data = std::make_shared<engine::DiskFolder>(
        options.data_dir.empty() ? engine::user_data_path("murko") : options.data_dir);
    // Claimed before device_identifier() reads or writes in it.
    data->claim();

    // Declared before the application and therefore destroyed after it.
    platform::Window window("Murko", options.size);
    // The application and the main loop share this one clock.
    const auto clock = std::make_shared<platform::RealClock>();
    engine::Device device = platform::describe_machine();
    device.identifier = device_identifier(*data);
    device.screen_size = window.fit().size;

    std::vector<std::string> own_resources;
    // assemble() adds the build's folders behind this one.
    if (!options.resources_dir.empty()) own_resources.push_back(options.resources_dir);

    const auto application = assemble({
        .config =
            {.resource_roots = own_resources, .data_dir = data->path(), .device = device, .clock = clock},
        .data = data,
        .cloud =
            options.cloud_dir.empty() ? nullptr : std::make_shared<engine::DiskFolder>(options.cloud_dir),
        .audio = platform::open_sdl_audio(),
        .open_url = platform::open_url,
    });
    if (prepare) prepare(*application);
    application->load_scene(options.editor ? "design" : "start");
    platform::run_in_window(*application, window, *clock);
}

}  // namespace app
