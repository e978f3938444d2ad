#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/store.h"
#include "record/common.h"

namespace murko {

/// Starts store purchases and pays what they bought: gems, a whole item set or freedom from advertisements.
class purchase_manager : public Component, public single<purchase_manager> {
public:
    static inline Event<> OnInited;
    /// With the product's id, once it has been paid.
    static inline Event<const std::string&> OnPurchased;

    /// Ignored while the store is not ready, and for a non-consumable that the player owns.
    void purchase(const std::string& id, bool consumable);
    /// "l" while the store is not ready, "p" for a non-consumable that the player owns, and empty for a
    /// product that the store has not listed.
    std::string getLocalPrice(const std::string& id, bool consumable);
    void restorePurchases();

    /// 0 for a product that is no pack of gems.
    static int gemsOf(std::string_view id);
    /// Puts eight new items of the set into the bag, one for each worn slot.
    static std::vector<Ref<Object>> getFullSeriesItemList(const std::string& seriesCode);

private:
    void on_create() override;
    void on_start() override { checkInited(); }

    void checkInited();
    void rebuildTables();
    void completed(const std::string& id);
    static void getPurchaseReward(const std::string& id);

    std::map<std::string, engine::ProductListing> dic_prodData;
};

}  // namespace murko
