#pragma once

#include <vector>

#include "engine/draw/primitive.h"

namespace engine {

class Value;

/// Reads one shape or a list of them, in the notation of docs/drawing.md. Lists may nest, so that a
/// template's parameter can stand for several shapes. Throws ContentError.
std::vector<Primitive> read_primitives(const Value& shapes);

}  // namespace engine
