#include "engine/base/value.h"

#include <utility>

namespace engine {

static std::string located(const Origin& origin, const std::string& problem) {
    return origin.file ? *origin.file + ":" + std::to_string(origin.line) + ": " + problem : problem;
}

ContentError::ContentError(const Origin& origin, const std::string& problem)
    : std::runtime_error(located(origin, problem)) {}

Value::Value() = default;
Value::Value(bool flag) : _kind(Kind::boolean), _integer(flag) {}
Value::Value(std::int64_t integer)
    : _kind(Kind::integer), _integer(integer), _number(static_cast<double>(integer)) {}
Value::Value(double number) : _kind(Kind::number), _number(number) {}
Value::Value(std::string text) : _kind(Kind::text), _text(std::move(text)) {}
Value::Value(List items) : _kind(Kind::list), _list(std::move(items)) {}
Value::Value(Map entries) : _kind(Kind::map), _map(std::move(entries)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

void Value::expect(Kind kind) const {
    static const char* const names[] = {"nothing", "true or false", "a whole number", "a number",
                                        "a text",  "a list",        "a map"};
    if (kind == _kind) return;
    fail(std::string("expected ") + names[static_cast<int>(kind)] + ", found " +
         (is_text() ? '"' + _text + '"' : names[static_cast<int>(_kind)]));
}

bool Value::as_bool() const {
    expect(Kind::boolean);
    return _integer != 0;
}

std::int64_t Value::as_integer() const {
    expect(Kind::integer);
    return _integer;
}

double Value::as_number() const {
    if (!is_integer()) expect(Kind::number);
    return _number;
}

const std::string& Value::as_text() const {
    expect(Kind::text);
    return _text;
}

const Value::List& Value::as_list() const {
    expect(Kind::list);
    return _list;
}

Value::List& Value::as_list() {
    expect(Kind::list);
    return _list;
}

const Value::Map& Value::as_map() const {
    expect(Kind::map);
    return _map;
}

Value::Map& Value::as_map() {
    expect(Kind::map);
    return _map;
}

const Value* Value::find(std::string_view key) const {
    for (const Entry& entry : _map) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

Value* Value::find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

const Value& Value::at(std::string_view key) const {
    expect(Kind::map);
    if (const Value* value = find(key)) return *value;
    fail("'" + std::string(key) + "' is missing");
}

Value& Value::set(std::string_view key, Value value) {
    if (is_null()) _kind = Kind::map;
    if (Value* existing = find(key)) return *existing = std::move(value);
    as_map().push_back({std::string(key), std::move(value)});
    return _map.back().value;
}

bool Value::erase(std::string_view key) {
    return std::erase_if(_map, [&](const Entry& entry) { return entry.key == key; }) > 0;
}

void Value::fail(const std::string& problem) const { throw ContentError(origin, problem); }

bool Value::operator==(const Value& other) const {
    return _kind == other._kind && _integer == other._integer && _number == other._number &&
           _text == other._text && _list == other._list && _map == other._map;
}

}  // namespace engine
