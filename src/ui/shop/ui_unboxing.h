#pragma once

#include "record/core.h"

namespace murko {

/// The screen on which boxes are opened.
class ui_unboxing : public Component, public single<ui_unboxing> {
public:
    /// The kind of box from the shop, and how many.
    static inline Event<core::en_gachaType, int> OnOpen;

    void open(std::vector<Ref<Object>> ar_item, int boxType);
};

}  // namespace murko
