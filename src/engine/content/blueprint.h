#pragma once

#include <string>
#include <vector>

#include "engine/base/value.h"

namespace engine {

/// An object as its files describe it, with inheritance, nesting, parameters and repeats worked out.
struct Blueprint {
    std::string key;                  ///< its key among its parent's children: the name and maybe "#2"
    Value properties = Value::Map();  ///< name, tag, layer, active, position, rotation, scale
    Value components = Value::Map();  ///< type name and maybe "#2" -> fields
    std::vector<Blueprint> children;
};

class Resources;

/// Throws ContentError.
Blueprint compose_template(const std::string& path);
/// The same from the given files. It touches nothing else, so the worker may call it.
Blueprint compose_template(const std::string& path, Resources& files);

}  // namespace engine
