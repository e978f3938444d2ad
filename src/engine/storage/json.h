#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace engine {

/// Safe on any bytes. Throws ContentError if they are not JSON, or are nested more than 64 deep.
Value parse_json(std::string_view text);

/// One line that always parses again: a number that is not finite becomes null, and a byte that is
/// not UTF-8 the replacement character.
std::string to_json(const Value& value);
/// The same, added to the end of `out`; and the pieces of it, for text written without a Value.
void append_json(const Value& value, std::string& out);
void append_json_text(std::string_view text, std::string& out);
/// What `append_json` writes for the value that a float's codec makes: its shortest decimal, or null.
void append_json_float(float number, std::string& out);
/// The same on indented lines, for people.
std::string to_pretty_json(const Value& value);

/// The most bytes that `put_json_float` writes.
inline constexpr std::size_t json_float_room = 32;
/// What `append_json_float` writes, put at `at`, which has room for `json_float_room` bytes. Returns the end
/// of what it put.
char* put_json_float(float number, char* at);
/// True if the text is written as it stands, between quotes.
bool is_plain_json_text(std::string_view text);
/// What `append_json_text` writes for a plain text, put at `at`, which has room for the text and its two
/// quotes. Returns the end of what it put.
char* put_plain_json_text(std::string_view text, char* at);

/// The most bytes that `put_json_int` writes: "-2147483648".
inline constexpr std::size_t json_int_room = 11;
/// The number's digits, put at `at`, where they end before `end`. Returns the end of what it put.
char* put_json_int(int number, char* at, char* end);

}  // namespace engine
