#pragma once

namespace murko {

// Each takes the price and returns true, or tells the player what is short and takes nothing.

bool payDia(int price);
/// From the run's gold in a run, else from the account's.
bool payGold(int price);

}  // namespace murko
