#pragma once

#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace engine {

/// Safe on any bytes. Throws ContentError if they are not JSON, or are nested more than 64 deep.
Value parse_json(std::string_view text);

/// One line that always parses again: a number that is not finite becomes null, and a byte that is
/// not UTF-8 the replacement character.
std::string to_json(const Value& value);
/// The same on indented lines, for people.
std::string to_pretty_json(const Value& value);

}  // namespace engine
