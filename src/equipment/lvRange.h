#pragma once

namespace murko {

/// Asks a description for its values before (1) and after (2) a change of level or reinforcement.
struct lvRange {
    int lv1 = 0, lv2 = 0, rf1 = 0, rf2 = 0;
};

}  // namespace murko
