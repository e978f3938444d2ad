#pragma once

#include "record/core.h"
#include "record/verse.h"

namespace murko {

/// A shop entry that sells a box of random gear for gold or gems.
class shop_box_list : public Component {
public:
    enum class en_currency { gold, dia };

    static void describe(Type<shop_box_list>& type);

    core::en_gachaType boxType = core::en_gachaType::unique;
    verse::en_wearType wearType = verse::en_wearType::all;  ///< only for the description
    int count = 1;                                          ///< items in the box
    int fixSeriesItemCount = 0;                             ///< set items that the description promises
    en_currency priceCurrency = en_currency::gold;
    int price = 0;
    Ref<engine::Label> tx_box_title, tx_box_desc, tx_box_price;

    bool invenSlotsEnough() const;
    void buy();
    /// Opens the box without charging for it.
    void openUnboxPop();
    void openPercentageTable();

private:
    void on_start() override;
    std::string description() const;
};

}  // namespace murko
