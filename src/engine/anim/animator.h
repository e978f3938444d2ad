#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animation_set.h"
#include "engine/anim/clip_player.h"

namespace engine {

/// A state machine that poses the named parts below its object. Deactivating the object returns it to its
/// first state; a state asked for while it is inactive or disabled waits for it.
class Animator : public ClipPlayer {
public:
    static void describe(Type<Animator>& type);

    /// Blends into a state, unless it is in that state already: safe to call every frame.
    /// A state that the set lacks is logged as an error.
    void play(std::string_view state);
    /// Plays a state from a share of its length (0 is its start), even if it is the current one.
    void play(std::string_view state, float share);

    bool has_state(std::string_view state) const;
    /// The current state's own name, whichever alias led to it.
    const std::string& state() const;

    /// Parameters multiply the speed of the states that name them, and are 1 until set.
    void set_float(std::string_view parameter, float value);
    float get_float(std::string_view parameter) const;

private:
    void on_enable() override;
    void on_disable() override;
    void advance(float seconds) override;

    const AnimationSet::State* find(std::string_view state) const;
    void enter(const AnimationSet::State& state, float time);

    Asset<AnimationSet> _animations;
    std::string _start = "idle";
    const AnimationSet::State* _state = nullptr;
    std::vector<std::pair<std::string, float>> _parameters;
};

}  // namespace engine
