/*
 * Parses the command line, then prints the help, prints the version or plays, in that order of
 * precedence; a std::exception on the way goes to the error stream and gives exit code 1.
 */
#include <iostream>

#include "app/options.h"
#include "app/windowed.h"
#include "engine/base/build_settings.h"

int main(int argc, char** argv) try {
    const app::Options options = app::parse_options({argv + 1, argv + argc});
    if (options.help) {
        std::cout << app::usage();
    } else if (options.version) {
        std::cout << "murko " << engine::build_settings().version << '\n';
    } else {
        app::play_in_window(options);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "murko: " << error.what() << '\n';
    return 1;
}
