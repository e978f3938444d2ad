#pragma once

#include "record/common.h"

namespace murko {

/// Offers cards and hands the chosen one to the hero.
class cardGenerator {
public:
    static const std::vector<std::string>& ar_code();

    static void open_card_select(const std::vector<std::string>& codes);
    /// Offers n cards that the hero does not hold yet.
    static void open_card_select(int n);
    static Template getRandomCardPre(const std::vector<std::string>& exceptCodes);
    static void getCard(const Template& card);
};

}  // namespace murko
