/*
 * Switches components on and off, hands their routines to the world's scheduler, and notes which
 * steps a type leaves alone: a default step body, once reached, sets that step's bit in the type
 * its components share.
 */
#include "engine/scene/component.h"

#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace engine {

void Component::set_enabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) refresh();
}

void Component::remove() { app().world().destroy(*this); }

RoutineHandle Component::start(Routine routine) {
    if (_destroyed) return {};
    if (!_object->active()) {
        log_warning("no routine can start on the inactive " + _object->path());
        return {};
    }
    return app().world().scheduler.start(*this, std::move(routine));
}

// The loop ends only because Scheduler::stop takes the routine out of _routines.
void Component::stop_routines() {
    while (!_routines.empty()) Scheduler::stop(*_routines.back());
}

// mark_moved tests the object's flag first, so it skips the component list where nobody watches.
void Component::watch_transform() { _watches_transform = _object->_watched = true; }

void Component::on_frame() { _type->unused_steps |= bit(Step::frame); }
void Component::on_late_frame() { _type->unused_steps |= bit(Step::late_frame); }
void Component::on_gui() { _type->unused_steps |= bit(Step::gui); }
void Component::on_pointer_down(const Pointer&) { _type->unused_steps |= bit(Step::pointer_down); }
void Component::on_pointer_up(const Pointer&) { _type->unused_steps |= bit(Step::pointer_up); }
void Component::on_pointer_click(const Pointer&) { _type->unused_steps |= bit(Step::pointer_click); }

}  // namespace engine
