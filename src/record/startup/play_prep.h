#pragma once

#include <string>

namespace murko {

/// What a scene reads or draws for the first time only once it is being played: the effects that it can
/// sound, and the glyphs of the texts that it puts together, such as amounts and names. Queued with the
/// rest of what its loader prepares.
void prepareToPlay(const std::string& scene);

}  // namespace murko
