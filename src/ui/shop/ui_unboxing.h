#pragma once

#include "record/common.h"

namespace murko {

/// The screen on which boxes are opened.
class ui_unboxing : public Component, public single<ui_unboxing> {
public:
    void open(std::vector<Ref<Object>> ar_item, int boxType);
};

}  // namespace murko
