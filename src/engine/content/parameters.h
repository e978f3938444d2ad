#pragma once

#include <string>

#include "engine/base/value.h"

namespace engine {

/// The parameters in reach at one place of a template file.
struct Parameters {
    Value values = Value::Map();
    const Parameters* outer = nullptr;

    /// Null for an unknown name.
    const Value* find(std::string_view name) const;

    /// A copy with every "$name" and "$(expression)" replaced, in keys too. Throws ContentError.
    Value substitute(const Value& written) const;
    std::string substitute_in_key(const std::string& key, const Origin& origin) const;
};

/// False for null, false, 0 and whatever is empty.
bool is_truthy(const Value& value);

}  // namespace engine
