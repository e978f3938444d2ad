#pragma once

#include <vector>

#include "record/quests/quest.h"

namespace murko {

/// `experience` is the amount of each of their xp rewards.
std::vector<quest> dailyQuests(int experience);
std::vector<quest> standingQuests();

}  // namespace murko
