/*
 * Turns an animation document into states and aliases that are looked up by name. all_states()
 * lays a set's own states over those it extends; parse() then follows the `like` and alias links
 * within the merged map and passes what is left of each state to the clip reader. Wrong names and
 * circles thus fail during loading, and find() can follow aliases without checking them.
 */
#include "engine/anim/animation_set.h"

#include "engine/anim/clip.h"
#include "engine/content/codec.h"
#include "engine/content/resources.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

/// A longer chain of `extends`, `like` or aliases is taken for a circle.
constexpr int longest_chain = 16;

const Value* find_source(const std::string& path) { return resources().document(path + ".anim.yaml"); }

/// `base` with the settings of `changes`. Their tracks are appended, where they win over the earlier ones.
Value changed(Value base, const Value& changes) {
    // If the base has speed 1 and a part "arm", changes with speed 2 and another "arm" give speed
    // 2 and two "arm" entries, which the clip reader gathers into one part.
    for (const auto& [key, value] : changes.as_map()) {
        if (key == "like") continue;
        if (Value* parts = key == "parts" ? base.find(key) : nullptr) {
            for (const Value::Entry& part : value.as_map()) parts->as_map().push_back(part);
        } else {
            base.set(key, value);
        }
    }
    return base;
}

const Value& state_named(const Value& states, const Value& name, int depth) {
    const Value* state = states.find(name.as_text());
    if (!state) name.fail("there is no state '" + name.as_text() + "'");
    // Links count from 0, so a chain of 17 passes and the 18th link fails.
    if (depth > longest_chain) name.fail("the state '" + name.as_text() + "' leads back to itself");
    return *state;
}

/// A state's own settings and those it takes from others.
Value spelt_out(const Value& states, const Value& state, int depth = 0) {
    if (state.is_text()) return spelt_out(states, state_named(states, state, depth), depth + 1);
    const Value* like = state.find("like");
    return like ? changed(spelt_out(states, state_named(states, *like, depth), depth + 1), state) : state;
}

/// A set's own states on top of those it inherits.
Value all_states(const Value& source, int depth = 0) {
    Value states = Value::Map{};
    if (const Value* extends = source.find("extends")) {
        const Value* base = find_source(extends->as_text());
        if (!base) extends->fail("there is no animation set '" + extends->as_text() + "'");
        if (depth > longest_chain) extends->fail("the animation set extends itself");
        states = all_states(*base, depth + 1);
    }
    for (const auto& [name, state] : source.as_map()) {
        const Value* like = state.find("like");
        // A state that is `like` its own name means the inherited one, which set() is about to
        // replace, so it is spelt out now. Other links wait for parse(): an inherited state that
        // is like "walk" then follows this set's own "walk".
        const bool amends_inherited = like && like->as_text() == name;
        if (name != "extends") states.set(name, amends_inherited ? spelt_out(states, state) : state);
    }
    return states;
}

// The key is erased even if its value is null, because the clip reader fails on keys it does not
// know. A null keeps the default, so `next: null` cancels an inherited `next`.
template <class T>
void take(Value& source, std::string_view key, T& setting) {
    if (const Value* value = source.find(key); value && !value->is_null()) setting = from_value<T>(*value);
    source.erase(key);
}

AnimationSet::State read_state(const std::string& name, Value source) {
    AnimationSet::State state{name};
    take(source, "next", state.next);
    take(source, "fade", state.fade);
    take(source, "speed", state.speed);
    take(source, "speed_by", state.speed_by);
    state.clip = Asset<Clip>(Clip::parse(source));
    return state;
}

}  // namespace

std::shared_ptr<const AnimationSet> AnimationSet::load(const std::string& path) {
    const Value* source = find_source(path);
    return source ? parse(*source) : nullptr;
}

std::shared_ptr<const AnimationSet> AnimationSet::parse(const Value& source) {
    const Value states = all_states(source);
    auto set = std::make_shared<AnimationSet>();
    for (const auto& [name, state] : states.as_map()) {
        // Done for an alias too, although its settings are dropped: this proves that its chain
        // ends at a state.
        Value settings = spelt_out(states, state);
        if (const Value* next = settings.find("next"); next && !next->is_null())
            state_named(states, *next, 0);
        if (state.is_text()) {
            set->_aliases[name] = state.as_text();
        } else {
            set->_states[name] = read_state(name, std::move(settings));
        }
    }
    return set;
}

const AnimationSet::State* AnimationSet::find(std::string_view name) const {
    if (const auto state = _states.find(name); state != _states.end()) return &state->second;
    if (const auto alias = _aliases.find(name); alias != _aliases.end()) return find(alias->second);
    // Cuts one word at a time: "attack heavy 4" is tried as "attack heavy", then as "attack".
    const size_t space = name.rfind(' ');
    return space == name.npos ? nullptr : find(name.substr(0, space));
}

}  // namespace engine
