#pragma once

#include <utility>

namespace engine {

namespace detail {
extern unsigned application_serial;
}

/// A static value that starts afresh with each application: `static inline PerApp<int> count{-1};`.
/// Static Refs and Events need no such wrapper.
template <class T>
class PerApp {
public:
    explicit PerApp(T initial = {}) : _initial(initial), _value(std::move(initial)) {}

    T& operator*() {
        if (std::exchange(_serial, detail::application_serial) != detail::application_serial)
            _value = _initial;
        return _value;
    }
    T* operator->() { return &**this; }

private:
    const T _initial;
    T _value;
    unsigned _serial = 0;
};

}  // namespace engine
