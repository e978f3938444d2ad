#pragma once

#include "record/common.h"

namespace murko {

/// Offers new skills, and raises for those that the hero has.
class ui_skillup : public Component, public single<ui_skillup> {
public:
    void open(int newSkillCount, int ownSkillCount);
};

}  // namespace murko
