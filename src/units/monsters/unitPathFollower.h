#pragma once

#include "engine/nav/path_follower.h"
#include "record/common.h"

namespace murko {

/// A path follower that turns its unit the way it walks.
class unitPathFollower : public engine::PathFollower {
public:
    void setCourse(Vec2 target);
    /// Puts it there, with nowhere left to go.
    void settleAt(Vec2 place);

private:
    void apply_step(Vec2 step) override;
};

}  // namespace murko
