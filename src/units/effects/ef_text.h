#pragma once

#include "record/common.h"

namespace murko {

/// A text that floats up from the floor.
class ef_text : public Component {
public:
    void setup(const std::string& text, Color color, float fontScale);
};

}  // namespace murko
