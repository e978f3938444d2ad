#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/build_settings.h"
#include "engine/scene/application.h"

namespace fuzz {

/// What each target does with an input. An exception that leaves it is a finding.
void try_input(std::string_view bytes);

inline void require(bool holds, const std::string& claim) {
    if (holds) return;
    std::fprintf(stderr, "It does not hold that %s\n", claim.c_str());
    std::abort();
}

/// A quiet application with the game's resources and no scene, shared by all inputs.
inline engine::Application& bare_application() {
    static engine::Application& application =
        *new engine::Application({.resource_roots = engine::build_settings().resource_roots(), .seed = 1});
    application.set_log_output(false);
    application.set_failure_output(false);
    return application;
}

}  // namespace fuzz

// NOLINTNEXTLINE(misc-definitions-in-headers): each target is one source file
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::try_input({reinterpret_cast<const char*>(data), size});
    return 0;
}
