#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class AnyRef;
class Component;
class Reader;
class Value;
class Writer;
template <class T>
class Type;

using RefVisitor = void (*)(AnyRef&);

/// What can be done with a value of one C++ type, without knowing the type.
struct ValueOps {
    const std::type_info& type;
    void (*read)(const Value& from, void* to, Reader& reader);
    Value (*write)(const void* from, Writer& writer);
    void (*copy)(const void* from, void* to);
    void (*each_ref)(void* value, RefVisitor visit);  ///< null for a type that holds no Refs
};

/// A declared field. Its owner is given as a Component* for components and as a T* for a record T.
struct FieldInfo {
    std::string name;
    bool saved = false;
    const ValueOps* ops = nullptr;
    void* (*locate)(void* owner, const FieldInfo& field) = nullptr;
    unsigned char member[sizeof(std::ptrdiff_t)] = {};  ///< the bytes of the pointer to member

    void* in(void* owner) const { return locate(owner, *this); }
    const void* in(const void* owner) const { return locate(const_cast<void*>(owner), *this); }
};

/// What a message carries.
struct Payload {
    const std::type_info* type = nullptr;
    void* data = nullptr;
    bool read_only = false;

    template <class P>
    static Payload of(P& value) {
        return {&typeid(P), const_cast<std::remove_const_t<P>*>(&value), std::is_const_v<P>};
    }
};

/// A method that is reached by name: a message handler, or an operation that content binds.
struct HandlerInfo {
    std::string name;
    const std::type_info* parameter = nullptr;  ///< null when it takes none
    bool changes_payload = false;
    std::function<void(Component&, void* payload)> call;
    /// Operations only: reads the argument from content, and calls unless the component is null.
    std::function<void(Component*, const Value& argument)> call_bound;
};

/// What `describe` declared about a component or a record, with what its bases declared first.
struct TypeInfo {
    explicit TypeInfo(const std::type_info& type);

    /// As content spells it: without the outermost namespace, and with '.' for "::".
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    Component* (*create)() = nullptr;
    bool (*matches)(const Component&) = nullptr;  ///< true for this type and its subclasses
    mutable unsigned unused_steps = 0;            ///< steps found not to be overridden

    const FieldInfo* find_field(std::string_view field) const;
    const HandlerInfo* find_handler(std::string_view handler) const;

    /// Sets the fields that the map names. Throws ContentError for an unknown field or a wrong value.
    void read(const Value& from, void* owner, Reader& reader) const;
    /// Every field, as a map.
    Value write(const void* owner, Writer& writer) const;
    void copy(const void* from, void* to) const;
    void each_ref(void* owner, RefVisitor visit) const;
};

/// Among the components registered with ENGINE_COMPONENT; null when there is none of that name.
const TypeInfo* find_component_type(std::string_view name);
/// Throws when the type lacks its ENGINE_COMPONENT line.
const TypeInfo& component_type(const std::type_info& type);

template <class T>
const TypeInfo& type_of() {
    static const TypeInfo& info = component_type(typeid(T));
    return info;
}

namespace detail {
bool register_component(const std::type_info& type, void (*describe)(TypeInfo&));
}

}  // namespace engine
