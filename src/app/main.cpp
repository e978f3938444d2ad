#include <cstdio>

#include "app/options.h"
#include "engine/base/build_settings.h"

int main(int argc, char** argv) try {
    const app::Options options = app::parse_options({argv + 1, argv + argc});
    if (options.help) std::fputs(app::usage().data(), stdout);
    if (options.version) std::printf("murko %s\n", engine::build_settings().version.c_str());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "murko: %s\n", error.what());
    return 1;
}
