#pragma once

#include <span>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

/// Copies trees of objects. References that point into the original point into the copy.
class Cloner {
public:
    // What these three make is dormant.
    static Object& copy(const Object& original, Object* parent);
    static Object& copy(const Template& from, Object* parent);
    static Object& create_empty(Object* parent);
    static void make_spare(const Template& from, World::SpareFor whom);
    static void awaken(std::span<Object* const> dormant_roots);
    /// Moves the children of a dormant scene tree, a copy of the scene's prototype or the prototype itself,
    /// to the top of the world, frees the rest, and awakens them.
    static void enter_scene(Object& holder);

private:
    static Object& copy_tree(const Object& original, Object* parent);
    static void redirect_references(const Object& copy);
    static void forget_twins(const Object& original);
};

}  // namespace engine
