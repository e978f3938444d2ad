#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

/// A finger or the mouse on a widget.
struct Pointer {
    int id = 0;
    Vec2 position;  ///< screen pixels from the bottom left
};

/// A piece of an object's behaviour. A subclass overrides the steps it needs, and may declare its fields,
/// messages and operations in `static void describe(Type<T>&)` (see engine/content/type.h).
///
/// The steps are private here so that nobody chains to them: the engine stops visiting a type for a step
/// once it finds that step not overridden. Make an override protected where subclasses chain to it.
class Component : public Entity {
public:
    Object& object() const { return *_object; }
    const TypeInfo& type_info() const { return *_type; }

    Vec3 position() const { return _object->position(); }
    template <class T>
    T* get() const {
        return _object->get<T>();
    }

    bool enabled() const { return _enabled; }
    void set_enabled(bool enabled);
    /// Between on_enable and on_disable: enabled, on an active object.
    bool live() const { return _live; }
    /// False for a component that came with its object's template.
    bool added_at_run_time() const { return _added_at_run_time; }

    /// Destroys this component alone.
    void remove();

    /// Runs the routine up to its first wait. It ends when this component is destroyed or its object
    /// deactivated, and does not start when either has already happened.
    RoutineHandle start(Routine routine);
    void stop_routines();

protected:
    Component() = default;
    ~Component() override = default;

    /// Asks for on_moved calls.
    void watch_transform();

private:
    friend class Cloner;
    friend class Object;
    friend class Scheduler;
    friend class World;

    /// Once, with every field set, when the object is first active; even while this component is disabled.
    virtual void on_create() {}
    virtual void on_enable() {}
    /// Once, at the beginning of the first frame that finds it live.
    virtual void on_start() {}
    virtual void on_frame();
    virtual void on_late_frame();
    virtual void on_gui();
    /// Also at the moment of destruction.
    virtual void on_disable() {}
    /// At the removal that follows destruction, if on_create ran.
    virtual void on_destroy() {}

    virtual void on_trigger_enter(Object& /*other*/) {}
    virtual void on_trigger_exit(Object& /*other*/) {}
    virtual void on_pointer_down(const Pointer&);
    virtual void on_pointer_up(const Pointer&);
    virtual void on_pointer_click(const Pointer&);
    virtual void on_pause(bool /*paused*/) {}
    virtual void on_quit() {}

    /// The world transform changed since it was last read. Only take a note here, and read it later.
    virtual void on_moved() {}

    /// Calls on_enable or on_disable if what the flags say has changed.
    void refresh();

    Object* _object = nullptr;
    const TypeInfo* _type = nullptr;
    std::vector<RoutineState*> _routines;
    std::int32_t _step_index[3] = {-1, -1, -1};  ///< its place in each of the world's per-frame lists
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _added_at_run_time = false;
    bool _watches_transform = false;
};

}  // namespace engine
