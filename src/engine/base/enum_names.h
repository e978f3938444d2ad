#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

/// The compiler spells an enumerator out in a function's signature; a value without a name shows as a cast.
template <auto Value>
constexpr std::string_view enumerator_name() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view{} : text;
}

template <class E, int... Values>
std::span<const std::string_view> enum_names(std::integer_sequence<int, Values...>) {
    static constexpr std::string_view names[] = {enumerator_name<static_cast<E>(Values)>()...};
    return names;
}

}  // namespace detail

/// The names of a scoped enumeration's values 0 to 31, by value; empty where a value has none.
template <class E>
std::span<const std::string_view> enum_names() {
    return detail::enum_names<E>(std::make_integer_sequence<int, 32>{});
}

/// A value without a name prints as its number.
template <class E>
std::string enum_name(E value) {
    const auto names = enum_names<E>();
    const auto index = static_cast<size_t>(value);
    if (index < names.size() && !names[index].empty()) return std::string(names[index]);
    return std::to_string(static_cast<long long>(value));
}

}  // namespace engine
