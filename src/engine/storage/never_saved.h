#pragma once

namespace engine {

/// A second base for a component that its owner adds again whenever it needs one, such as a speaker.
/// Stored with its object, it would pile up with every restore.
struct NeverSaved {};

}  // namespace engine
