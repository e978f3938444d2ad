#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

/// A function that spans frames. Give it to Component::start, or co_await it inside another routine.
///
/// Take parameters by value and keep objects as Refs: the caller's locals are gone after the first wait.
/// For the same reason a routine must not be a lambda with captures. When a routine is stopped its locals
/// are destroyed, so a guard object can undo what it set.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return !_handle; }
    Handle await_suspend(Handle caller) const {
        _handle.promise().state = caller.promise().state;
        _handle.promise().caller = caller;
        return _handle;
    }
    void await_resume() const {
        if (_handle && _handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

struct [[nodiscard]] Wait : std::suspend_always {
    enum class Kind { frame, end_of_frame, scaled_time, real_time };

    Kind kind = Kind::frame;
    float seconds = 0;

    void await_suspend(Routine::Handle routine) const;
};

inline Wait next_frame() { return {{}, Wait::Kind::frame}; }
/// Ends after this frame is drawn; in the next frame when made during that phase.
inline Wait end_of_frame() { return {{}, Wait::Kind::end_of_frame}; }
/// Follows the time scale, and lasts at least until the next frame.
inline Wait seconds(float duration) { return {{}, Wait::Kind::scaled_time, duration}; }
inline Wait real_seconds(float duration) { return {{}, Wait::Kind::real_time, duration}; }

/// Refers to a started routine. Dropping it lets the routine run on.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool running() const;
    /// Safe from anywhere. A routine that stops itself runs on to its next wait.
    void stop() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(const std::shared_ptr<RoutineState>& state) : _state(state) {}

    std::weak_ptr<RoutineState> _state;
};

}  // namespace engine
