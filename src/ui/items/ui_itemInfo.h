#pragma once

#include "record/common.h"

namespace murko {

/// The pop-up that describes an item and acts on it.
class ui_itemInfo : public Component, public single<ui_itemInfo> {
public:
    void open(Object& gbj);
};

}  // namespace murko
