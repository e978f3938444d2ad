#pragma once

#include <vector>

#include "record/strings/labels.h"

namespace engine {
class Object;
}

namespace murko {

/// The heroes' names and descriptions that the choice of a hero under `root` shows, with their fonts. Its
/// cards set them as it opens, so a listing of the tree's texts cannot find them; a first start opens it
/// with the lobby's first frame. Nothing when the tree has no such choice, or no record to name the heroes.
std::vector<ShownText> heroChoiceTexts(const engine::Object& root);

}  // namespace murko
