#pragma once

#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/content/codec.h"
#include "engine/content/type_info.h"

namespace engine {

namespace detail {
template <class T>
concept Described = requires(Type<T>& type) { T::describe(type); };

template <class F>
constexpr auto ref_walker() {
    void (*walk)(void*, RefVisitor) = nullptr;
    if constexpr (HoldsRefs<F>) {
        walk = [](void* value, RefVisitor visit) { Codec<F>::each_ref(*static_cast<F*>(value), visit); };
    }
    return walk;
}

template <class F>
inline constexpr ValueOps value_ops{
    typeid(F),
    [](const Value& from, void* to, Reader& reader) { Codec<F>::read(from, *static_cast<F*>(to), reader); },
    [](const void* from, Writer& writer) { return Codec<F>::write(*static_cast<const F*>(from), writer); },
    [](const void* from, void* to) { *static_cast<F*>(to) = *static_cast<const F*>(from); }, ref_walker<F>()};

void add_field(TypeInfo& type, const char* name, bool saved, const ValueOps& ops,
               void* (*locate)(void*, const FieldInfo&), const void* member);
/// Replaces a base's handler of that name.
HandlerInfo& add_handler(TypeInfo& type, const char* name);
void expect_no_argument(const Value& argument);
}  // namespace detail

/// Handed to `T::describe`, which declares once what content, copies and saves may touch:
///
///     void sting_plate::describe(engine::Type<sting_plate>& type) {
///         type.base<trap>();
///         type.field("share", &sting_plate::share);
///         type.saved("_armed", &sting_plate::_armed);
///         type.message("getDmg", &sting_plate::getDmg);
///         type.operation("disarm", &sting_plate::disarm);
///     }
///     ENGINE_COMPONENT(sting_plate);
///
/// What is not declared is passing state: never loaded, copied or saved.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// Takes over all that a base class declares. Call it first.
    template <class Base>
    void base() {
        static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Component, Base>);
        Type<Base> inherited(_info);
        Base::describe(inherited);
    }

    /// Set by templates and copied with its owner.
    template <class F, class Owner>
    void field(const char* name, F Owner::*member) {
        declare<F>(name, false, member);
    }
    /// A field that is also stored with a saved object.
    template <class F, class Owner>
    void saved(const char* name, F Owner::*member) {
        declare<F>(name, true, member);
    }

    /// A handler for Object::send and animation events. One that returns a Routine has it started.
    /// This form takes a method without parameters, or anything else callable with a T&.
    template <class Call>
        requires std::is_invocable_v<Call, T&>
    HandlerInfo& message(const char* name, Call call) {
        HandlerInfo& handler = detail::add_handler(_info, name);
        handler.call = [call](Component& self, void*) { run(call, self); };
        return handler;
    }
    template <class Result, class Owner, class P>
    HandlerInfo& message(const char* name, Result (Owner::*method)(P)) {
        using Plain = std::remove_cvref_t<P>;
        HandlerInfo& handler = detail::add_handler(_info, name);
        handler.parameter = &typeid(Plain);
        handler.changes_payload = std::is_same_v<P, Plain&>;
        handler.call = [method](Component& self, void* payload) {
            run(method, self, *static_cast<Plain*>(payload));
        };
        return handler;
    }

    /// A message that content may also bind to a button, with at most one argument written there.
    template <class Call>
        requires std::is_invocable_v<Call, T&>
    void operation(const char* name, Call call) {
        message(name, call).call_bound = [call](Component* self, const Value& argument) {
            detail::expect_no_argument(argument);
            if (self) run(call, *self);
        };
    }
    template <class Result, class Owner, class P>
    void operation(const char* name, Result (Owner::*method)(P)) {
        message(name, method).call_bound = [method](Component* self, const Value& argument) {
            auto value = from_value<std::remove_cvref_t<P>>(argument);
            if (self) run(method, *self, value);
        };
    }

private:
    template <class F>
    void declare(const char* name, bool saved, F T::*member) {
        static_assert(sizeof member == sizeof(FieldInfo::member));
        detail::add_field(_info, name, saved, detail::value_ops<F>, locate<F>, &member);
    }

    template <class F>
    static void* locate(void* owner, const FieldInfo& field) {
        using Stored = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
        F T::*member;
        std::memcpy(&member, field.member, sizeof member);
        return &(static_cast<T*>(static_cast<Stored*>(owner))->*member);
    }

    template <class Call, class... Args>
    static void run(const Call& call, Component& self, Args&... args) {
        if constexpr (std::is_same_v<std::invoke_result_t<Call, T&, Args&...>, Routine>) {
            self.start(std::invoke(call, static_cast<T&>(self), args...));
        } else {
            std::invoke(call, static_cast<T&>(self), args...);
        }
    }

    TypeInfo& _info;
};

namespace detail {
template <class Owner>
Owner* describer(void (*)(Type<Owner>&));

/// A class without a `describe` of its own has that of its base.
template <class T>
void describe(TypeInfo& info) {
    if constexpr (requires { describer(&T::describe); }) {
        Type<std::remove_pointer_t<decltype(describer(&T::describe))>> type(info);
        T::describe(type);
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        info.matches = [](const Component& component) {
            return dynamic_cast<const T*>(&component) != nullptr;
        };
        if constexpr (!std::is_abstract_v<T>) info.create = []() -> Component* { return new T(); };
    }
}
}  // namespace detail

/// A record: a plain struct that describes itself. Fields that the data leaves out keep their values.
template <class T>
    requires(detail::Described<T> && !std::is_base_of_v<Component, T>)
struct Codec<T> {
    static const TypeInfo& info() {
        static const TypeInfo described = [] {
            TypeInfo type(typeid(T));
            detail::describe<T>(type);
            return type;
        }();
        return described;
    }
    static void read(const Value& from, T& to, Reader& reader) { info().read(from, &to, reader); }
    static Value write(const T& from, Writer& writer) { return info().write(&from, writer); }
    static void each_ref(T& record, RefVisitor visit) { info().each_ref(&record, visit); }
};

}  // namespace engine

/// Makes a component known to content and to Object::add. Once for each, in its source file and namespace.
#define ENGINE_COMPONENT(T)                             \
    [[maybe_unused]] static const bool T##_registered = \
        ::engine::detail::register_component(typeid(T), ::engine::detail::describe<T>)
