#include "engine/storage/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace engine {

namespace {

using Json = nlohmann::json;

/// Copying, comparing and freeing a Value all recurse.
constexpr std::size_t max_depth = 64;

class Builder final : public nlohmann::json_sax<Json> {
public:
    Value result;

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(std::int64_t number) override { return add(number); }
    bool number_unsigned(std::uint64_t number) override {
        if (number > std::numeric_limits<std::int64_t>::max()) return add(static_cast<double>(number));
        return add(static_cast<std::int64_t>(number));
    }
    bool number_float(double number, const std::string&) override { return add(number); }
    bool string(std::string& text) override { return add(text); }
    bool binary(Json::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value::Map{}); }
    bool key(std::string& name) override {
        _open.back().as_map().push_back({name, {}});
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::List{}); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        throw ContentError({}, "malformed JSON at byte " + std::to_string(position));
    }

private:
    bool add(Value value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (_open.back().is_list()) {
            _open.back().as_list().push_back(std::move(value));
        } else {
            _open.back().as_map().back().value = std::move(value);
        }
        return true;
    }

    bool open(Value container) {
        if (_open.size() == max_depth) throw ContentError({}, "JSON is nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool close() {
        Value container = std::move(_open.back());
        _open.pop_back();
        return add(std::move(container));
    }

    Value::List _open;
};

/// The bytes that stand for themselves in a JSON string: printable ASCII but for the quote and the backslash.
constexpr auto plain_bytes = [] {
    std::array<bool, 256> plain{};
    for (int c = ' '; c <= '~'; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

/// Eight bytes at a time: a save's texts are mostly names, all of them plain.
bool is_plain(std::string_view text) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = ones * 0x80;
    const auto has_below = [](std::uint64_t bytes, std::uint64_t least) {
        return ((bytes - ones * least) & ~bytes & highs) != 0;
    };
    size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, text.data() + at, sizeof bytes);
        // From 0x7f up, or below a space, or a quote or a backslash (the only bytes equal to theirs).
        if ((((bytes + ones) | bytes) & highs) != 0 || has_below(bytes, ' ') ||
            has_below(bytes ^ (ones * '"'), 1) || has_below(bytes ^ (ones * '\\'), 1))
            return false;
    }
    const auto plain = [](char c) { return plain_bytes[static_cast<unsigned char>(c)]; };
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), plain);
}

void write_text(std::string_view text, std::string& out) {
    if (is_plain(text)) {
        // In one step rather than three: a save writes some thousands of names.
        const size_t at = out.size();
        out.resize(at + text.size() + 2);
        put_plain_json_text(text, out.data() + at);
    } else {
        out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

/// The room that `put_number` needs at most: the shortest decimal of a double with its sign and exponent, or
/// "null", and ".0".
constexpr size_t number_room = json_float_room;

char* put(std::string_view text, char* at) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

/// A float that is a whole number of thousandths, hundredths or tenths below 10,000, such as a chance or a
/// share, as its fewest decimals, or null if it is none of those. These are the digits that the general way
/// finds, a shorter way: checked for every float below 10,000.
char* put_decimal(float number, char* at) {
    constexpr double scales[] = {10, 100, 1000};
    if (!(std::fabs(number) < 10'000)) return nullptr;
    for (int decimals = 1; decimals <= 3; ++decimals) {
        const double scale = scales[decimals - 1];
        // Exact: a float's 24 bits times 1000 fit in a double.
        const double scaled = static_cast<double>(number) * scale;
        const double units = std::nearbyint(scaled);
        if (units == 0 || static_cast<float>(units / scale) != number) continue;
        const auto whole = static_cast<std::int64_t>(std::fabs(units));
        if (units < 0) *at++ = '-';
        const auto unit = static_cast<std::int64_t>(scale);
        at = std::to_chars(at, at + 4, whole / unit).ptr;
        *at++ = '.';
        std::int64_t fraction = whole % unit;
        for (int digit = decimals - 1; digit >= 0; --digit) {
            at[digit] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        return at + decimals;
    }
    return nullptr;
}

/// Writes the number's text at `at`, which has `number_room` bytes, and returns its end.
template <class Number>
char* put_number(Number number, char* at) {
    char* const limit = at + number_room - 2;  // leaves room for ".0"
    if (!std::isfinite(number)) return put("null", at);
    // A save's commonest numbers by far: turns, sizes and places at rest.
    if (number == 0 && !std::signbit(number)) return put("0.0", at);
    if (number == 1) return put("1.0", at);
    // Most numbers of a save are small whole ones, whose shortest form is their digits: a shorter way.
    // Not the zero below 0, which keeps its sign.
    if (number == std::trunc(number) && std::fabs(number) < 10'000 &&
        !(number == 0 && std::signbit(number))) {
        at = std::to_chars(at, limit, static_cast<int>(number)).ptr;
        return put(".0", at);
    }
    // Places on the floor are quarters of a unit: their shortest form is their exact one, with one or two
    // decimals, since a shorter one would lie farther off than the neighbouring floats.
    if (const Number quarters = number * 4;
        number != 0 && quarters == std::trunc(quarters) && std::fabs(number) < 10'000) {
        const int count = static_cast<int>(quarters);
        if (count < 0 && count > -4) *at++ = '-';
        at = std::to_chars(at, limit, count / 4).ptr;
        constexpr std::string_view fractions[] = {".0", ".25", ".5", ".75"};
        return put(fractions[static_cast<size_t>(std::abs(count % 4))], at);
    }
    if constexpr (std::is_same_v<Number, float>) {
        if (char* end = put_decimal(number, at)) return end;
    }
    char* const end = std::to_chars(at, limit, number).ptr;
    if (std::find_if(at, end, [](char c) { return c == '.' || c == 'e'; }) != end) return end;
    return put(".0", end);
}

template <class Number>
void write_number(Number number, std::string& out) {
    char buffer[number_room];
    out.append(buffer, put_number(number, buffer));
}

void write(const Value& value, std::string& out);

void write(const Value::Entry& entry, std::string& out) {
    write_text(entry.key, out);
    out += ':';
    write(entry.value, out);
}

template <class Items>
void write_all(char opening, const Items& items, char closing, std::string& out) {
    out += opening;
    for (const auto& item : items) {
        if (&item != items.data()) out += ',';
        write(item, out);
    }
    out += closing;
}

void write(const Value& value, std::string& out) {
    switch (value.kind()) {
        case Value::Kind::null: out += "null"; break;
        case Value::Kind::boolean: out += value.as_bool() ? "true" : "false"; break;
        case Value::Kind::integer: out += std::to_string(value.as_integer()); break;
        case Value::Kind::number: write_number(value.as_number(), out); break;
        case Value::Kind::text: write_text(value.as_text(), out); break;
        case Value::Kind::list: write_all('[', value.as_list(), ']', out); break;
        case Value::Kind::map: write_all('{', value.as_map(), '}', out); break;
    }
}

}  // namespace

Value parse_json(std::string_view text) {
    Builder builder;
    Json::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string to_json(const Value& value) {
    std::string out;
    write(value, out);
    return out;
}

void append_json(const Value& value, std::string& out) { write(value, out); }

void append_json_text(std::string_view text, std::string& out) { write_text(text, out); }

// The codec reads a float's shortest decimal back as a double, whose shortest decimal is the same digits:
// checked for every finite float. So the float is written at once.
void append_json_float(float number, std::string& out) { write_number(number, out); }

char* put_json_float(float number, char* at) { return put_number(number, at); }

bool is_plain_json_text(std::string_view text) { return is_plain(text); }

char* put_plain_json_text(std::string_view text, char* at) {
    *at++ = '"';
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    at += text.size();
    *at++ = '"';
    return at;
}

char* put_json_int(int number, char* at, char* end) { return std::to_chars(at, end, number).ptr; }

std::string to_pretty_json(const Value& value) {
    return nlohmann::ordered_json::parse(to_json(value)).dump(4);
}

}  // namespace engine
