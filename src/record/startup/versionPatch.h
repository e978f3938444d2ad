#pragma once

#include "record/common.h"

namespace murko {

/// What is done once after an installation or an update.
struct versionPatch {
    static constexpr int firstInstall = -1;

    /// The major number of the version that ran before this one.
    static inline PerApp<int> prevVersion{firstInstall};

    static void awakePatch();
    /// Needs the lobby's screens.
    static void patch();
};

}  // namespace murko
