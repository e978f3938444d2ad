/*
 * Keeps a tree of plain data in one variant whose index doubles as the kind of the value. The
 * checked readers pass through expect, which throws at the place the value was written, while find
 * and erase merely report that nothing is there. Copying, comparing and hashing walk the whole
 * tree.
 */
#include "engine/base/value.h"

#include <mutex>
#include <set>
#include <utility>

namespace engine {

static std::string located(const Origin& origin, const std::string& problem) {
    return origin.file ? *origin.file + ":" + std::to_string(origin.line) + ": " + problem : problem;
}

// The worker reads files too.
const std::string* Origin::file_named(std::string_view name) {
    static std::mutex lock;
    static std::set<std::string, std::less<>> names;
    const std::lock_guard hold(lock);
    // A set never moves its elements, so pointers handed out earlier stay valid as names are
    // added.
    auto found = names.find(name);
    if (found == names.end()) found = names.emplace(name).first;
    return &*found;
}

ContentError::ContentError(const Origin& origin, const std::string& problem)
    : std::runtime_error(located(origin, problem)) {}

Value::Value() = default;
Value::Value(bool flag) : _data(flag) {}
Value::Value(std::int64_t integer) : _data(integer) {}
Value::Value(double number) : _data(number) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(List items) : _data(std::move(items)) {}
Value::Value(Map entries) : _data(std::move(entries)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
// The copy is complete before anything here changes, so a copy that throws leaves this value as it
// was.
Value& Value::operator=(const Value& other) { return *this = Value(other); }

Value& Value::operator=(Value&& other) noexcept {
    // In v = std::move(v.as_list()[0]), writing to _data directly would destroy the list that
    // still holds the source.
    Value taken(std::move(other));  // it may be a part of this value
    origin = std::move(taken.origin);
    _data = std::move(taken._data);
    return *this;
}

Value::~Value() = default;

void Value::expect(Kind wanted) const {
    // Indexed by Kind, so the order must match the enum.
    static const char* const names[] = {"nothing", "true or false", "a whole number", "a number",
                                        "a text",  "a list",        "a map"};
    if (wanted == kind()) return;
    fail(std::string("expected ") + names[static_cast<int>(wanted)] + ", found " +
         (is_text() ? '"' + as_text() + '"' : names[static_cast<int>(kind())]));
}

bool Value::as_bool() const {
    expect(Kind::boolean);
    return std::get<bool>(_data);
}

std::int64_t Value::as_integer() const {
    expect(Kind::integer);
    return std::get<std::int64_t>(_data);
}

double Value::as_number() const {
    if (is_integer()) return static_cast<double>(as_integer());
    expect(Kind::number);
    return std::get<double>(_data);
}

const std::string& Value::as_text() const {
    expect(Kind::text);
    return std::get<std::string>(_data);
}

const Value::List& Value::as_list() const {
    expect(Kind::list);
    return std::get<List>(_data);
}

Value::List& Value::as_list() {
    expect(Kind::list);
    return std::get<List>(_data);
}

const Value::Map& Value::as_map() const {
    expect(Kind::map);
    return std::get<Map>(_data);
}

Value::Map& Value::as_map() {
    expect(Kind::map);
    return std::get<Map>(_data);
}

const Value* Value::find(std::string_view key) const {
    if (!is_map()) return nullptr;
    for (const Entry& entry : std::get<Map>(_data)) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

// Without as_const this would call itself for ever.
Value* Value::find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

const Value& Value::at(std::string_view key) const {
    expect(Kind::map);
    if (const Value* value = find(key)) return *value;
    fail("'" + std::string(key) + "' is missing");
}

// A replaced entry keeps its place in the order but takes the new value's origin. Any other kind
// than null or map ends in as_map, which throws. The reference returned is good until the map next
// grows or shrinks.
Value& Value::set(std::string_view key, Value value) {
    if (is_null()) _data = Map();
    if (Value* existing = find(key)) return *existing = std::move(value);
    as_map().push_back({std::string(key), std::move(value)});
    return as_map().back().value;
}

bool Value::erase(std::string_view key) {
    return is_map() && std::erase_if(as_map(), [&](const Entry& entry) { return entry.key == key; }) > 0;
}

void Value::fail(const std::string& problem) const { throw ContentError(origin, problem); }

// The variant compares kinds first, so the integer 1 and the number 1.0 differ.
bool Value::operator==(const Value& other) const { return _data == other._data; }

std::size_t Value::hash() const {
    // Starting from the kind keeps an empty list (5) apart from an empty map (6). Booleans and map
    // keys add nothing further, so equal hashes still need == to confirm them.
    std::size_t sum = _data.index();
    const auto add = [&](std::size_t part) { sum = sum * 1'000'003 + part; };
    if (is_number()) add(std::hash<double>()(as_number()));
    if (is_text()) add(std::hash<std::string>()(as_text()));
    if (is_list()) {
        for (const Value& item : as_list()) add(item.hash());
    }
    if (is_map()) {
        for (const Entry& entry : as_map()) add(entry.value.hash());
    }
    return sum;
}

}  // namespace engine
