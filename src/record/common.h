#pragma once

// The engine's everyday names, for all of the game's code.
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace engine {
class Animator;
struct AudioClip;
class AudioSource;
class Button;
class Camera;
class Collider;
class Image;
class Label;
struct Sprite;
class SpriteRenderer;
}  // namespace engine

namespace murko {

using engine::Asset, engine::Component, engine::Event, engine::Object, engine::PerApp, engine::Ref;
using engine::Color, engine::LayerMask, engine::Quat, engine::Vec2, engine::Vec3;
using engine::Routine, engine::RoutineHandle, engine::Template, engine::Type;

/// A place on the floor grid: column, row.
using Cell = engine::Vec2i;
using Sound = Asset<engine::AudioClip>;

/// For a component of which there is one at a time. It calls become_instance() when it is created.
template <class T>
class single {
public:
    /// Tests false while there is none.
    static Ref<T> instance() { return _instance; }

protected:
    void become_instance() { _instance = static_cast<T*>(this); }

    /// For a service: the first copy outlives every scene, and a later one destroys its object.
    /// False for such a later copy.
    bool become_lasting_instance() {
        Object& self = static_cast<T*>(this)->object();
        if (_instance) {
            self.destroy();
            return false;
        }
        become_instance();
        self.keep_across_scenes();
        return true;
    }

    /// For a controller that others may ask for before its own on_create has run.
    static Ref<T> find_instance() {
        if (!_instance) _instance = engine::find_component<T>();
        return _instance;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace murko
