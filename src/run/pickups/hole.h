#pragma once

#include "record/common.h"

namespace murko {

/// The way down. The hero has to walk onto it: a shot passes over.
class hole : public Component {
private:
    void on_trigger_enter(Object& other) override;
};

}  // namespace murko
