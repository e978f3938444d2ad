#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

/// Where a value was written. Empty for values made by code or read from a save.
struct Origin {
    /// The one copy of a file's name, kept until the program ends, which every value read from the file
    /// points to. A plain pointer rather than a shared one: each of the many values that content files
    /// make is eight bytes smaller for it, and copying a tree no longer counts up and down for each value.
    static const std::string* file_named(std::string_view name);

    const std::string* file = nullptr;
    int line = 0;
};

/// A value that is not what its reader expects. The message starts with "file:line: " when that is known.
class ContentError : public std::runtime_error {
public:
    ContentError(const Origin& origin, const std::string& problem);
};

/// A tree of plain data: what content files and save files are read into. Maps keep their order.
class Value {
public:
    enum class Kind : std::uint8_t { null, boolean, integer, number, text, list, map };
    struct Entry;
    using List = std::vector<Value>;
    using Map = std::vector<Entry>;

    Value();
    Value(bool flag);
    Value(std::int64_t integer);
    Value(int integer) : Value(static_cast<std::int64_t>(integer)) {}
    Value(double number);
    Value(std::string text);
    Value(const char* text) : Value(std::string(text)) {}
    Value(List items);
    Value(Map entries);
    template <class T>
    Value(const T*) = delete;  // would pass for a bool

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind kind() const { return static_cast<Kind>(_data.index()); }
    bool is_null() const { return kind() == Kind::null; }
    bool is_bool() const { return kind() == Kind::boolean; }
    bool is_integer() const { return kind() == Kind::integer; }
    /// True for integers too.
    bool is_number() const { return kind() == Kind::number || is_integer(); }
    bool is_text() const { return kind() == Kind::text; }
    bool is_list() const { return kind() == Kind::list; }
    bool is_map() const { return kind() == Kind::map; }

    // Each of these throws ContentError for a value of another kind.
    bool as_bool() const;
    std::int64_t as_integer() const;
    double as_number() const;
    const std::string& as_text() const;
    const List& as_list() const;
    List& as_list();
    const Map& as_map() const;
    Map& as_map();

    /// Null when this is no map or lacks the key.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    /// Throws ContentError when the key is missing.
    const Value& at(std::string_view key) const;
    /// Replaces or appends an entry. A null value turns into a map first.
    Value& set(std::string_view key, Value value);
    bool erase(std::string_view key);

    /// Throws ContentError at this value's origin.
    [[noreturn]] void fail(const std::string& problem) const;

    /// Origins do not count; the order of a map's entries does.
    bool operator==(const Value& other) const;
    /// The same for equal values.
    std::size_t hash() const;

    Origin origin;

private:
    void expect(Kind wanted) const;

    /// In the order of `Kind`.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> _data;
};

struct Value::Entry {
    std::string key;
    Value value;

    bool operator==(const Entry&) const = default;
};

}  // namespace engine
