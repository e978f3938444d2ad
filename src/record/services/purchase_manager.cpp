/*
 * Carries a purchase from the shop's request to its reward. The request raises the loading overlay
 * and goes to the store; the store's events, handled from on_create on, lower the overlay again
 * and, for a completed purchase, pay it out, tell the listeners and ask for a cloud upload. Prices
 * come from a table that is filled when the store is ready, and filled again when a product is
 * missing from it.
 */
#include "record/services/purchase_manager.h"

#include "engine/content/type.h"
#include "engine/draw/camera.h"
#include "engine/services/host.h"
#include "engine/storage/storage.h"
#include "equipment/itemGenerator.h"
#include "record/core.h"
#include "record/services/cloud_manager.h"
#include "record/services/overlays.h"
#include "ui/common/ui_manager.h"
#include "ui/shop/ui_unboxing.h"

namespace murko {

namespace {

constexpr char noAdsProduct[] = "murko_noads";

constexpr struct {
    const char* id;
    int gems;
} gemPacks[] = {{"crystal1", 50}, {"crystal2", 575}, {"crystal3", 3250}, {"crystal4", 7250}};

/// Head, body, hand, foot, neck, two rings and a weapon, as the generator numbers its rolls.
constexpr int fullSetRolls[] = {0, 1, 2, 3, 4, 5, 5, 6};
constexpr int fullSetBoxType = 2;
constexpr int flyingGems = 20;

engine::Store& store() { return engine::service<engine::Store>(); }

void applyRestoreRule() {
    // It only ever sets the flag, so a store that reports no ownership does not bring the
    // advertisements back.
    if (store().owns(noAdsProduct)) engine::prefs().set("noAds", 1);
}

void payGems(const std::string& id, int gems) {
    core::instance()->addDia(gems);
    // The gems are already credited; the animation is for show, has the same number of gems for
    // every pack, and is left out where there is no ui_manager.
    if (const auto ui = ui_manager::instance()) ui->flyCoinsOut(Template::load("ui/getDia"), flyingGems);
    core::AnalyticsReport("getDia", {{"shop_" + id, gems}});
}

void payFullSet(const std::string& seriesCode) {
    // This puts the items into the bag in both cases below; the branches differ in who stores the
    // record.
    const auto items = purchase_manager::getFullSeriesItemList(seriesCode);
    if (const auto unboxing = ui_unboxing::instance()) {
        unboxing->open(items, fullSetBoxType);
    } else {
        // The opening would have stored them, but the player has left the lobby since asking.
        core::instance()->save_wear();
    }
}

}  // namespace

ENGINE_COMPONENT(purchase_manager);

void purchase_manager::on_create() {
    if (!become_lasting_instance()) return;
    store().initialized.add(*this, [this] {
        engine::log("InAppPurchasing_InitializeSucceeded");
        // Before checkInited, so that listeners of OnInited already find the prices.
        rebuildTables();
        checkInited();
    });
    store().purchase_completed.add(*this, &purchase_manager::completed);
    // Each way a purchase can end has to hide the overlay that purchase() showed, or it would stay
    // up.
    store().purchase_failed.add(*this, [](const std::string&) { overlays::hideLoading(); });
    store().purchase_deferred.add(*this, [](const std::string&) { overlays::hideLoading(); });
    store().restore_completed.add(*this, [] {
        engine::log("restore complete");
        applyRestoreRule();
        engine::service<engine::Host>().alert("Success", "Restore Success");
    });
    store().restore_failed.add(*this, [] {
        engine::log("restore fail");
        engine::service<engine::Host>().alert("Fail", "Restore Fail");
    });
}

// Called by on_start as well as by the store's event, because the store may be ready before or
// after this component starts. OnInited can therefore be raised more than once.
void purchase_manager::checkInited() {
    if (!store().is_initialized()) return;
    applyRestoreRule();
    OnInited.raise();
}

void purchase_manager::rebuildTables() {
    dic_prodData.clear();
    for (const engine::Product& product : store().products())
        dic_prodData[product.id] = store().listing(product.id);
}

void purchase_manager::purchase(const std::string& id, bool consumable) {
    if (!store().is_initialized() || (!consumable && store().owns(id))) return;
    // Shown before the store is asked, so that an answer given within the call still finds the
    // overlay to hide.
    overlays::showLoading();
    store().purchase(id);
}

std::string purchase_manager::getLocalPrice(const std::string& id, bool consumable) {
    if (!store().is_initialized()) return "l";
    if (!consumable && store().owns(id)) return "p";
    if (const auto listing = dic_prodData.find(id); listing != dic_prodData.end())
        return listing->second.price;
    // The caller gets an empty price this time; a later call finds the product if the store has
    // listed it by now.
    rebuildTables();
    return "";
}

void purchase_manager::restorePurchases() { store().restore(); }

void purchase_manager::completed(const std::string& id) {
    overlays::hideLoading();
    // Paid before the event is raised, so listeners see the new gems, items or flag.
    getPurchaseReward(id);
    OnPurchased.raise(id);
    core::AnalyticsReport("purchaseWhen",
                          {{"floor", core::recordRealFloor()}, {"itemGrade", core::avgWearGrade()}});
}

void purchase_manager::getPurchaseReward(const std::string& id) {
    // kestamAdNetwork reads this flag before it offers interstitials.
    if (id == noAdsProduct) engine::prefs().set("noAds", 1);
    int number = 0;
    for (const auto& seriesCode : core::instance()->ar_seriesCode) {
        // Counted from 1 in the order of ar_seriesCode: the third series is paid for
        // "murko_fullsetpack_03". Reordering that list would change what each product pays.
        if (id == engine::format("murko_fullsetpack_0{0}", ++number)) payFullSet(seriesCode);
    }
    if (const int gems = gemsOf(id)) payGems(id, gems);
    // Comes after every reward, so that the upload includes them.
    if (const auto cloud = cloud_manager::instance()) cloud->save();
}

int purchase_manager::gemsOf(std::string_view id) {
    for (const auto& pack : gemPacks) {
        if (id == pack.id) return pack.gems;
    }
    return 0;
}

std::vector<Ref<Object>> purchase_manager::getFullSeriesItemList(const std::string& seriesCode) {
    core& record = *core::instance();
    std::vector<Ref<Object>> items;
    // One item is made per entry, so the repeated 5 yields the second ring.
    for (const int roll : fullSetRolls) {
        items.emplace_back(itemGenerator::instance()->makeGachaItem(
            record.box_wear_inven.get(), *record.getGachaPertable(core::en_gachaType::legend), roll, 1,
            seriesCode));
    }
    return items;
}

}  // namespace murko
