#pragma once

#include <span>
#include <string>
#include "engine/base/value.h"
#include "engine/storage/pointer_map.h"

namespace engine {

class Object;

// How an archive names an object: a list that starts with the number of a record, or null for the top of
// the scene, and goes on with the names of children. [name, n] is the child with n namesakes before it.

using RecordNumbers = PointerMap<const Object*, int>;

/// From the nearest object that has a record, `object` included.
Value address_of(const Object& object, const RecordNumbers& records);
/// The same as the JSON text of `address_of`, written without a Value in between.
void append_address(const Object& object, const RecordNumbers& records, std::string& out);
/// Null if there is no such object. Throws ContentError for a malformed address.
Object* find_by_address(const Value& address, std::span<Object* const> records);

}  // namespace engine
