#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

struct Clip;

/// The states of an Animator, shared by every model of one body plan. See docs/animation.md.
class AnimationSet {
public:
    struct State {
        std::string name;
        Asset<Clip> clip;
        std::string next;    ///< follows when the clip ends; without one the last pose is held
        float fade = 0.08f;  ///< seconds of blending into this state
        float speed = 1;
        std::string speed_by;  ///< a parameter that multiplies the speed
    };

    /// From path + ".anim.yaml".
    static std::shared_ptr<const AnimationSet> load(const std::string& path);
    static std::shared_ptr<const AnimationSet> parse(const Value& source);

    /// By name or alias. A variant that the set lacks ("attack 4") falls back to its plain name ("attack").
    /// Null when there is neither.
    const State* find(std::string_view name) const;

private:
    std::map<std::string, State, std::less<>> _states;
    std::map<std::string, std::string, std::less<>> _aliases;
};

}  // namespace engine
