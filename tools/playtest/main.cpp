#include <fstream>
#include <iostream>

#include "app/options.h"
#include "engine/base/strings.h"
#include "engine/storage/disk_folder.h"
#include "playtest/driver.h"
#include "playtest/script.h"

namespace {

constexpr std::string_view usage = R"(Usage: playtest [OPTION]... --script FILE

Plays the game by script, without a display. Fails when a command fails or an error is logged.

  --script FILE     the commands; - reads standard input
  --data-dir DIR    keep saves and preferences in DIR (default: in memory)
  --cloud-dir DIR   keep the cloud copy of the save in DIR
  --seed N          seed of the random generator (default: 1)
  --size WxH        size of the screen (default: 540x960)
  --fps 30|60       run at this frame rate, whatever the game asks for
  --scene NAME      start in the scene NAME, such as lobby

)";

struct Request {
    playtest::Settings settings;
    std::string script;
    std::string data_dir;
    std::string cloud_dir;
    bool help = false;
};

Request parse(app::Arguments args) {
    Request request;
    playtest::Settings& settings = request.settings;
    for (std::string value; !args.done();) {
        if (args.flag("--help")) {
            request.help = true;
        } else if (args.value("--seed", value)) {
            const auto seed = engine::parse_int(value);
            if (!seed) throw app::UsageError("--seed takes a whole number");
            settings.seed = *seed;
        } else if (args.value("--size", value)) {
            settings.size = app::parse_size(value);
        } else if (args.value("--fps", value)) {
            if (value != "30" && value != "60") throw app::UsageError("--fps takes 30 or 60");
            settings.fps = *engine::parse_int(value);
        } else if (args.value("--scene", value)) {
            settings.scene = value.starts_with("scene/") ? value.substr(value.find('/') + 1) : value;
        } else if (!args.value("--script", request.script) && !args.value("--data-dir", request.data_dir) &&
                   !args.value("--cloud-dir", request.cloud_dir)) {
            args.reject();
        }
    }
    if (!request.help && request.script.empty()) throw app::UsageError("--script is missing (try --help)");
    return request;
}

void play(Request request) {
    std::ifstream file;
    if (request.script != "-") {
        file.open(request.script);
        if (!file) throw playtest::Failure("cannot read " + request.script);
    }
    if (!request.data_dir.empty()) {
        const auto folder = std::make_shared<engine::DiskFolder>(request.data_dir);
        folder->claim();
        request.settings.data = folder;
    }
    if (!request.cloud_dir.empty()) {
        request.settings.cloud = std::make_shared<engine::DiskFolder>(request.cloud_dir);
    }

    playtest::Driver driver(request.settings);
    playtest::run_script(driver, file.is_open() ? file : std::cin, std::cout);
    driver.quit();
    if (const auto errors = driver.take_errors(); !errors.empty()) {
        throw playtest::Failure(engine::format("{0} logged, the first: {1}",
                                               errors.size() == 1 ? "an error was" : "errors were",
                                               errors.front().message));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    const Request request = parse(app::Arguments({argv + 1, argv + argc}));
    if (request.help) {
        std::cout << usage << playtest::command_help();
    } else {
        play(request);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
