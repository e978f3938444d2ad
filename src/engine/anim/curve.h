#pragma once

#include <optional>
#include <vector>

#include "engine/anim/easing.h"

namespace engine {

/// One number over time. It flows through its keys without ever overshooting them, and holds the first
/// and the last beyond its ends.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<Ease> ease;  ///< of the way to this key, in place of the smooth default
        float slope = 0;           ///< worked out by the curve
    };

    /// At least one key, by rising time. An open curve starts and stops softly; a looping one keeps its
    /// pace across the join, so that two keys give an even spin.
    Curve(std::vector<Key> keys, bool loop);

    float at(float time) const;

private:
    std::vector<Key> _keys;
};

}  // namespace engine
