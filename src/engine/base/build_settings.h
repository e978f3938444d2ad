#pragma once

#include <string>
#include <vector>

namespace engine {

/// What the build was configured with. All paths are absolute.
struct BuildSettings {
    std::string version;
    std::string source_dir;                 ///< the checkout; for tests and development tools only
    std::string binary_dir;                 ///< where the programs are
    std::string cooked_dir;                 ///< assets that the build makes
    std::string assets_dir;                 ///< Assets/Resources
    std::vector<std::string> test_devices;  ///< device identifiers, from MURKO_TEST_DEVICES

    /// The folders that resources are looked up in, in order.
    std::vector<std::string> resource_roots() const { return {cooked_dir, assets_dir}; }
};

const BuildSettings& build_settings();

}  // namespace engine
