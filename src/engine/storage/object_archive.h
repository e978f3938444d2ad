#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/value.h"

namespace engine {

class Object;

// An archive is a flat list of records, parents first; docs/storage.md shows one.

/// The objects and what is saved below them, without the places that they hang in; as JSON.
std::string archive_objects(std::span<Object* const> objects);
/// Every object of the scene that carries an AutoSave, with its place; as JSON.
std::string archive_scene();

/// Safe on any value: what cannot be restored is skipped with a warning. Objects that were archived
/// without a place go below `parent`, and are returned. The archive must outlive the restore unchanged: it
/// must not be a value that a save file still holds, since a component that wakes up may save over its key.
std::vector<Object*> restore_objects(const Value& archive, Object* parent);

}  // namespace engine
