#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/template.h"
#include "engine/content/type_info.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
struct Pointer;

/// Whether a search below an object also looks at inactive objects.
enum class Search { active, all };
/// What stays as it is when an object gets another parent.
enum class Keep { world, local };
enum class PointerEvent { down, up, click };

/// A node of the scene: a name, a transform, children and components.
class Object final : public Entity {
public:
    /// An empty, active object at its parent's origin.
    static Object& create(std::string name, Object* parent = nullptr);

    const std::string& name() const { return _name; }
    void set_name(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to this object, joined by '/'.
    std::string path() const;
    const std::string& tag() const { return _tag; }
    void set_tag(std::string tag);
    int layer() const { return _layer; }
    /// 0 to 31. Counts as a move for components that watch the transform.
    void set_layer(int layer);

    /// Its own flag, whatever its parents' are.
    bool active_self() const { return _active_self; }
    /// Itself and all its parents active, and not destroyed.
    bool active() const { return _active; }
    /// While its tree is being created, a deactivation waits until the whole tree has been enabled.
    void set_active(bool active);

    /// Disables the whole tree at once; it leaves its parent's children at the frame's next removal.
    void destroy();
    /// In seconds of scaled time.
    void destroy_after(float seconds);
    /// Moves it to the top of the scene, where scene changes leave it alone.
    void keep_across_scenes();
    bool kept_across_scenes() const { return _persistent; }

    /// The template that this object is the root of, if any.
    const Template& source() const { return _source; }
    /// True below the root of a template's copy, and for the objects of a scene file.
    bool came_with_template() const { return _came_with_template; }

    Object* parent() const { return _parent; }
    /// Makes it the last child; null moves it to the top of the scene.
    void set_parent(Object* parent, Keep keep = Keep::world);
    /// True for itself too.
    bool is_within(const Object& ancestor) const;
    int child_count() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Object& child(int index) const { return *_children.at(static_cast<size_t>(index)); }
    /// A copy of the list, so children may be added or moved while it is walked.
    std::vector<Object*> children() const { return _children; }
    /// The list itself, for walks that change nothing.
    std::span<Object* const> children_view() const { return _children; }
    int sibling_index() const;
    void set_sibling_index(int index);
    /// By a name, or names joined by '/'. Sees inactive children; null when there is none.
    Object* find(std::string_view path) const;
    /// The first object of that name anywhere below, depth first. Sees inactive ones.
    Object* find_descendant(std::string_view name) const;
    /// Itself, then everything below it, depth first.
    std::vector<Object*> tree(Search search = Search::active) const;

    Vec3 local_position() const { return _local_position; }
    Quat local_rotation() const { return _local_rotation; }
    Vec3 local_scale() const { return _local_scale; }
    Vec3 local_euler() const { return _local_rotation.euler(); }
    void set_local_position(Vec3 position);
    void set_local_rotation(Quat rotation);
    void set_local_scale(Vec3 scale);
    void set_local_euler(Vec3 degrees) { set_local_rotation(Quat::from_euler(degrees)); }

    const Mat4& world_matrix() const {
        if (_stale) refresh_world();
        return _world;
    }
    Vec3 position() const { return world_matrix().column(3); }
    Quat rotation() const;
    Vec3 euler() const { return rotation().euler(); }
    /// The product of the local scales up the tree; exact unless a rotated child is scaled unevenly.
    Vec3 world_scale() const;
    void set_position(Vec3 position);
    void set_rotation(Quat rotation);
    void set_euler(Vec3 degrees) { set_rotation(Quat::from_euler(degrees)); }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
    Vec3 to_world(Vec3 local_point) const { return world_matrix().point(local_point); }
    Vec3 to_local(Vec3 world_point) const { return world_matrix().affine_inverse().point(world_point); }

    /// On an active object the component gets on_create and on_enable before this returns.
    template <class T>
    T& add() {
        return static_cast<T&>(add(type_of<T>()));
    }
    /// `prepare` runs before on_create.
    Component& add(const TypeInfo& type, const std::function<void(Component&)>& prepare = {});
    /// A component of the original's exact type, with the values of its declared fields.
    template <class T>
    T& add_copy(const T& original) {
        return static_cast<T&>(add_copy_of(original));
    }

    /// May hold destroyed components until the next removal.
    std::span<Component* const> components() const { return _components; }
    /// The first component that is a T, or null. A destroyed object keeps answering until it is removed.
    template <class T>
    T* get() const {
        for (Component* component : _components) {
            if (T* match = as<T>(component)) return match;
        }
        return nullptr;
    }
    template <class T>
    T& get_or_add() {
        T* existing = get<T>();
        return existing ? *existing : add<T>();
    }
    template <class T>
    std::vector<T*> get_all() const {
        std::vector<T*> matches;
        append_all(matches);
        return matches;
    }
    /// On itself, or on the nearest object above that has one.
    template <class T>
    T* get_above() const {
        T* match = get<T>();
        return match || !_parent ? match : _parent->get_above<T>();
    }
    /// On itself or below it, depth first.
    template <class T>
    T* get_below(Search search = Search::active) const {
        if (T* match = get<T>()) return match;
        for (const Object* child : _children) {
            if (T* match = child->is_seen_by(search) ? child->get_below<T>(search) : nullptr) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_all_below(Search search = Search::active) const {
        std::vector<T*> matches;
        for (const Object* object : tree(search)) object->append_all(matches);
        return matches;
    }

    /// Calls the handlers of that name on this object, if it is active. True when there was one.
    /// The payload's type must be exactly the handler's; a handler without a parameter takes any.
    bool send(std::string_view message) { return deliver(message, {}); }
    template <class P>
    bool send(std::string_view message, P&& payload) {
        return deliver(message, Payload::of(payload));
    }
    /// The same for this object and every active one below it.
    void broadcast(std::string_view message) { deliver_to_tree(message, {}); }
    template <class P>
    void broadcast(std::string_view message, P&& payload) {
        deliver_to_tree(message, Payload::of(payload));
    }

    /// For the physics: calls on_trigger_enter or on_trigger_exit on every component.
    void notify_trigger(Object& other, bool entered);
    /// For the widgets. True when a live component overrides that step.
    bool notify_pointer(PointerEvent event, const Pointer& pointer);

private:
    friend class Cloner;
    friend class Component;
    friend class TemplateBuilder;
    friend class World;

    Object(std::string name, Object* parent);
    ~Object() override;

    template <class T, class C>
    T* as(C* component) const {
        if (component->destroyed() && !_destroyed) return nullptr;
        // Nothing derives from a final type, so its exact type answers at once; a cast would walk every
        // base of each component asked, and searches of a whole floor ask every object.
        if constexpr (std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }
    template <class T>
    void append_all(std::vector<T*>& matches) const {
        for (Component* component : _components) {
            if (T* match = as<T>(component)) matches.push_back(match);
        }
    }
    /// By its own flag, so that a template's prototype can be searched too.
    bool is_seen_by(Search search) const { return !_destroyed && (_active_self || search == Search::all); }

    void collect(Search search, std::vector<Object*>& objects) const;
    Component& attach(const TypeInfo& type);
    Component& add_copy_of(const Component& original);
    bool deliver(std::string_view message, Payload payload);
    void deliver_to_tree(std::string_view message, Payload payload);
    void mark_moved();
    void refresh_world() const;

    std::string _name;
    std::string _tag;
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<Component*> _components;
    Template _source;

    Vec3 _local_position;
    Quat _local_rotation;
    Vec3 _local_scale{1, 1, 1};
    mutable Mat4 _world;
    mutable bool _stale = true;

    int _layer = 0;
    bool _active_self = true;
    bool _active = false;
    bool _dormant = false;  ///< the root of a prototype, or of a tree that is not yet awakened
    bool _creating = false;
    bool _deactivate_later = false;
    bool _persistent = false;
    bool _came_with_template = false;
    bool _tag_listed = false;
    bool _watched = false;
};

/// A copy of the template in the pose that it was written with, relative to `parent`.
/// Its active components have had on_create and on_enable when this returns. Throws for an empty template.
Object& instantiate(const Template& from, Object* parent = nullptr);
/// At a place in the world.
Object& instantiate(const Template& from, Vec3 position, Quat rotation = {}, Object* parent = nullptr);
/// A copy of a tree in the scene, with the present values of its declared fields.
Object& duplicate(const Object& original, Object* parent = nullptr);

/// A copy whose components hear nothing until awaken(), so that it can be changed first.
/// An empty template gives an empty object.
Object& instantiate_dormant(const Template& from, Object* parent = nullptr);
/// Creates and enables the dormant trees as one: every on_create comes before any on_enable.
void awaken(std::span<Object* const> dormant_roots);

/// Makes a copy of the template ahead of need, kept dormant out of the scene, for its next instantiate to
/// take instead of copying then: the same tree, placed, parented and awakened as a fresh copy would be.
void make_spare(const Template& from);
size_t spare_count(const Template& from);
/// The same for the scene that is being loaded, behind its loading screen: entering it keeps the copy,
/// where it lets those of the scene that it leaves go. Until then the copy is not counted nor taken.
void make_spare_for_next_scene(const Template& from);
/// Lets every spare copy of this scene go; a scene change does too.
void discard_spares();

// Searches of the scene see active objects only.

/// In the order in which they got the tag.
std::vector<Object*> find_all_with_tag(std::string_view tag);
Object* find_with_tag(std::string_view tag);
Object* find_named(std::string_view name);
/// The objects at the top of the scene, inactive ones included.
std::vector<Object*> scene_roots();

/// Walks the whole scene: keep the answer in a Ref.
template <class T>
T* find_component() {
    for (const Object* root : scene_roots()) {
        if (T* match = root->active() ? root->get_below<T>() : nullptr) return match;
    }
    return nullptr;
}

}  // namespace engine
