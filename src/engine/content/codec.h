#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/value.h"
#include "engine/content/asset.h"
#include "engine/content/binding.h"
#include "engine/content/template.h"
#include "engine/content/type_info.h"
#include "engine/scene/component.h"

namespace engine {

/// Knows what the references in the data being read stand for. This one knows none.
class Reader {
public:
    virtual ~Reader() = default;
    /// The object that a non-null reference names. May throw ContentError, or answer null for none.
    virtual Object* find_object(const Value& reference);
};

/// Knows how references are to be written. This one writes each as null.
class Writer {
public:
    virtual ~Writer() = default;
    virtual Value reference_to(const Object& target);
};

/// How a field of type T is read and written. To add a type, specialise it with
///
///     static void read(const Value& from, T& to, Reader&);   // throws ContentError
///     static Value write(const T& from, Writer&);
///     static void each_ref(T&, RefVisitor);                  // only if T holds Refs
///
/// A struct with `static void describe(Type<T>&)` needs none: it is a map of its fields.
template <class T>
struct Codec;

template <class T>
concept HoldsRefs = requires(T& value) { Codec<T>::each_ref(value, RefVisitor{}); };

/// Reads plain data. Throws ContentError.
template <class T>
T from_value(const Value& from) {
    Reader reader;
    T result{};
    Codec<T>::read(from, result, reader);
    return result;
}

template <class T>
Value to_value(const T& from) {
    Writer writer;
    return Codec<T>::write(from, writer);
}

#define ENGINE_DECLARE_CODEC(T)                                     \
    template <>                                                     \
    struct Codec<T> {                                               \
        static void read(const Value& from, T& to, Reader& reader); \
        static Value write(const T& from, Writer& writer);          \
    }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(int);
ENGINE_DECLARE_CODEC(std::int64_t);
ENGINE_DECLARE_CODEC(std::uint64_t);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Vec2);       // [x, y], or one number for both
ENGINE_DECLARE_CODEC(Vec3);       // [x, y, z], or one number for all
ENGINE_DECLARE_CODEC(Vec2i);      // [x, y]
ENGINE_DECLARE_CODEC(Rect);       // [x, y, width, height]
ENGINE_DECLARE_CODEC(Color);      // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a]
ENGINE_DECLARE_CODEC(LayerMask);  // a list of layers, or all
ENGINE_DECLARE_CODEC(Template);   // a resource path
ENGINE_DECLARE_CODEC(Value);

template <>
struct Codec<Binding> {
    static void read(const Value& from, Binding& to, Reader& reader);
    static Value write(const Binding& from, Writer& writer);
    static void each_ref(Binding& binding, RefVisitor visit);
};

namespace detail {
int read_enum(const Value& from, std::span<const std::string_view> names);
const Value::List& list_of_size(const Value& from, size_t size);
[[noreturn]] void fail_missing_resource(const Value& path);
[[noreturn]] void fail_missing_component(const Value& reference, const std::type_info& type);

template <class Items>
Value write_list(const Items& items, Writer& writer) {
    Value::List list;
    list.reserve(items.size());
    for (const auto& item : items) list.push_back(Codec<typename Items::value_type>::write(item, writer));
    return list;
}
}  // namespace detail

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void read(const Value& from, E& to, Reader&) {
        to = static_cast<E>(detail::read_enum(from, enum_names<E>()));
    }
    static Value write(E from, Writer&) { return enum_name(from); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void read(const Value& from, std::vector<T>& to, Reader& reader) {
        std::vector<T> items;
        for (const Value& element : from.as_list()) {
            T item{};
            Codec<T>::read(element, item, reader);
            items.push_back(std::move(item));
        }
        to = std::move(items);
    }
    static Value write(const std::vector<T>& from, Writer& writer) {
        return detail::write_list(from, writer);
    }
    static void each_ref(std::vector<T>& items, RefVisitor visit)
        requires HoldsRefs<T>
    {
        for (T& item : items) Codec<T>::each_ref(item, visit);
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void read(const Value& from, std::array<T, N>& to, Reader& reader) {
        const Value::List& list = detail::list_of_size(from, N);
        for (size_t i = 0; i < N; ++i) Codec<T>::read(list[i], to[i], reader);
    }
    static Value write(const std::array<T, N>& from, Writer& writer) {
        return detail::write_list(from, writer);
    }
    static void each_ref(std::array<T, N>& items, RefVisitor visit)
        requires HoldsRefs<T>
    {
        for (T& item : items) Codec<T>::each_ref(item, visit);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void read(const Value& from, std::optional<T>& to, Reader& reader) {
        to.reset();
        if (!from.is_null()) Codec<T>::read(from, to.emplace(), reader);
    }
    static Value write(const std::optional<T>& from, Writer& writer) {
        return from ? Codec<T>::write(*from, writer) : Value();
    }
    static void each_ref(std::optional<T>& item, RefVisitor visit)
        requires HoldsRefs<T>
    {
        if (item) Codec<T>::each_ref(*item, visit);
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    static void read(const Value& from, std::map<std::string, T, Less>& to, Reader& reader) {
        to.clear();
        for (const Value::Entry& entry : from.as_map()) Codec<T>::read(entry.value, to[entry.key], reader);
    }
    static Value write(const std::map<std::string, T, Less>& from, Writer& writer) {
        Value::Map entries;
        for (const auto& [key, item] : from) entries.push_back({key, Codec<T>::write(item, writer)});
        return entries;
    }
    static void each_ref(std::map<std::string, T, Less>& items, RefVisitor visit)
        requires HoldsRefs<T>
    {
        for (auto& entry : items) Codec<T>::each_ref(entry.second, visit);
    }
};

/// A reference names an object; for a component it means that object's first T.
/// A later T is written {object: reference, index: n}.
template <class T>
struct Codec<Ref<T>> {
    static void read(const Value& from, Ref<T>& to, Reader& reader) {
        const Value& reference = from.is_map() ? from.at("object") : from;
        Object* target = reference.is_null() ? nullptr : reader.find_object(reference);
        if constexpr (std::is_same_v<T, Object>) {
            to = target;
        } else {
            const std::vector<T*> all = target ? target->get_all<T>() : std::vector<T*>();
            const auto index = from.is_map() ? static_cast<size_t>(from.at("index").as_integer()) : 0;
            to = index < all.size() ? all[index] : nullptr;
            if (target && !to) detail::fail_missing_component(from, typeid(T));
        }
    }
    static Value write(const Ref<T>& from, Writer& writer) {
        if constexpr (std::is_same_v<T, Object>) {
            return from ? writer.reference_to(*from) : Value();
        } else {
            if (!from) return {};
            int index = 0;
            for (const T* other : from->object().template get_all<T>()) {
                if (other == from.get()) break;
                ++index;
            }
            Value reference = writer.reference_to(from->object());
            return index == 0 ? reference : Value::Map{{"object", reference}, {"index", index}};
        }
    }
    static void each_ref(Ref<T>& ref, RefVisitor visit) { visit(ref); }
};

template <class T>
struct Codec<Asset<T>> {
    static void read(const Value& from, Asset<T>& to, Reader&) {
        if constexpr (requires { T::parse(from); }) {
            if (from.is_map() || from.is_list()) {
                to = Asset<T>::written_as(from);
                return;
            }
        }
        to = from.is_null() ? Asset<T>() : Asset<T>::find(from.as_text());
        if (!to && !from.is_null()) detail::fail_missing_resource(from);
    }
    static Value write(const Asset<T>& from, Writer&) {
        if (const Value* source = from.inline_source()) return *source;
        return from.path().empty() ? Value() : Value(from.path());
    }
};

}  // namespace engine
