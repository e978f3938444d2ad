#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

/// Anything that a Ref can point at and that can own a listener: objects, components, systems.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// True from the moment of destruction; the memory stays valid until the frame's next removal.
    bool destroyed() const { return _destroyed; }

protected:
    Entity();
    virtual ~Entity();

    /// Empties every Ref to it now, for an entity whose memory is freed later.
    void forget_refs();

    bool _destroyed = false;

private:
    friend class AnyRef;
    friend class Cloner;

    std::uint32_t _slot;
    mutable Entity* _twin = nullptr;  ///< its copy, while its tree is being copied
};

namespace detail {
struct Slot {
    Entity* entity;
    std::uint32_t generation;
};
extern Slot* slots;
[[noreturn]] void throw_empty_ref();
}  // namespace detail

// Here, so that removing thousands of objects at once does not make a call for each.
inline void Entity::forget_refs() { detail::slots[_slot].entity = nullptr; }

/// The part of Ref that does not depend on the type pointed at.
class AnyRef {
public:
    constexpr AnyRef() = default;
    AnyRef(const Entity* entity)
        : _slot(entity ? entity->_slot : 0), _generation(detail::slots[_slot].generation) {}

    /// False when empty, and from the moment the target is destroyed.
    explicit operator bool() const {
        const Entity* target = entity();
        return target && !target->destroyed();
    }
    /// Also gives a destroyed target until it is removed.
    Entity* entity() const {
        const detail::Slot& slot = detail::slots[_slot];
        return slot.generation == _generation ? slot.entity : nullptr;
    }
    bool same_as(const AnyRef& other) const {
        return _slot == other._slot && _generation == other._generation;
    }

private:
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// How an object or a component is kept beyond the current call. T may be only declared where the Ref is.
template <class T>
class Ref : public AnyRef {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(target) {}
    Ref(T& target) : AnyRef(&target) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : AnyRef(other) {}

    /// Null when empty or destroyed.
    T* get() const { return *this ? static_cast<T*>(entity()) : nullptr; }
    /// Works on a destroyed target until it is removed; throws after that, and when empty.
    T& operator*() const {
        Entity* target = entity();
        if (!target) detail::throw_empty_ref();
        return *static_cast<T*>(target);
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.same_as(b); }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }
};

}  // namespace engine
