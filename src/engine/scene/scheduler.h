#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class Component;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine body;
    std::coroutine_handle<> resume_point;  ///< in the innermost routine that the body awaits
    Component* owner = nullptr;            ///< null once it is stopped or finished
    bool executing = false;

    Wait::Kind wait = Wait::Kind::frame;
    std::int64_t wait_frame = 0;
    double wake_time = 0;
};

/// Resumes the waiting routines, in the order in which they began to wait.
class Scheduler {
public:
    RoutineHandle start(Component& owner, Routine routine);
    void suspend(Routine::Handle at, const Wait& wait);
    static void stop(RoutineState& state);

    void resume_due();
    void resume_at_end_of_frame();

private:
    using Queue = std::vector<std::shared_ptr<RoutineState>>;

    static void resume(RoutineState& state);

    Queue _waiting;
    Queue _waiting_for_end;
    Queue _resuming;
};

}  // namespace engine
