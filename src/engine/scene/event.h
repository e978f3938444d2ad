#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

namespace detail {
/// Logs the exception being handled, with the path of `culprit` when that is an object or a component.
void report_exception(const Entity* culprit);
}  // namespace detail

/// A notification. Each listener has an owner and is dropped when that is destroyed, so an event may be
/// static.
template <class... Args>
class Event {
public:
    void add(const Entity& owner, std::function<void(Args...)> call) {
        std::erase_if(_listeners, [](const Listener& listener) { return !listener.owner; });
        _listeners.push_back({&owner, std::move(call)});
    }
    template <class T, class Base>
    void add(T& owner, void (Base::*method)(Args...)) {
        add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Removes every listener of that owner.
    void remove(const Entity& owner) {
        std::erase_if(_listeners,
                      [&](const Listener& listener) { return listener.owner.entity() == &owner; });
    }
    void clear() { _listeners.clear(); }

    bool has_listeners() const {
        for (const Listener& listener : _listeners) {
            if (listener.owner) return true;
        }
        return false;
    }

    /// Calls those who listen now, in the order they came. One that throws is logged and the rest go on.
    void raise(Args... args) const {
        for (const Listener& listener : std::vector(_listeners)) {
            try {
                if (listener.owner) listener.call(args...);
            } catch (...) {
                detail::report_exception(listener.owner.entity());
            }
        }
    }

private:
    struct Listener {
        AnyRef owner;
        std::function<void(Args...)> call;
    };

    std::vector<Listener> _listeners;
};

}  // namespace engine
