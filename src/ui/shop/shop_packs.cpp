// The shop's entries with fixed contents: gold for gems, and the store's products.
#include "engine/content/type.h"
#include "engine/storage/storage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "equipment/inventory.h"
#include "record/services/purchase_manager.h"
#include "record/strings/localStr.h"
#include "ui/common/payment.h"
#include "ui/common/ui_manager.h"
#include "ui/shop/shop_notices.h"

namespace murko {

using engine::format, engine::Label;

// Sells gold for gems. The labels are written once, in on_create(), so a later change of the
// amounts would alter what buy() does but not what the entry shows.
class shop_gold_list : public Component {
public:
    static void describe(Type<shop_gold_list>& type) {
        type.field("tx_title", &shop_gold_list::tx_title);
        type.field("tx_desc", &shop_gold_list::tx_desc);
        type.field("tx_price", &shop_gold_list::tx_price);
        type.field("origin", &shop_gold_list::origin);
        type.field("additional", &shop_gold_list::additional);
        type.field("price", &shop_gold_list::price);
        type.operation("buy", &shop_gold_list::buy);
    }

    Ref<Label> tx_title, tx_desc, tx_price;
    int origin = 0;
    int additional = 0;  ///< bonus gold
    int price = 0;       ///< gems

    int total() const { return origin + additional; }

    // Payment comes first: when payDia() returns false, nothing is granted or reported. With
    // origin 1000 and additional 200, addCoin() receives 1200 and the event carries the name
    // shop_1200gold, so a change of the amounts also changes the names under which sales are
    // reported.
    void buy() {
        if (!payDia(price)) return;
        core::instance()->addCoin(total());
        ui_manager::instance()->flyCoinsOut(Template::load("ui/getGold"), flyingCoins);
        core::AnalyticsReport("getGold", {{format("shop_{0}gold", total()), total()}});
        core::AnalyticsReport("useDia", {{format("shop_{0}", price), price}});
    }

private:
    // Only for the effect on the screen; the gold that is credited is total().
    static constexpr int flyingCoins = 20;

    void on_create() override {
        tx_title->set_text(format(localStr::getStr("n_gold"), localStr::count(total())));
        // The title has the sum and this line its two parts, so 1000 and 200 appear as 1200 above
        // and as (1000 + 200) here, each formatted by localStr::count().
        tx_desc->set_text(format("({0} + {1})", localStr::count(origin), localStr::count(additional)));
        tx_price->set_text("<sprite name=dia>" + localStr::count(price));
    }
};
ENGINE_COMPONENT(shop_gold_list);

/// An entry that is bought in the store. purchase_manager pays it out.
class shop_product : public Component {
public:
    static void describe(Type<shop_product>& type) {
        type.field("purchaseCode", &shop_product::purchaseCode);
        type.field("bt_buy", &shop_product::bt_buy);
    }

    // The key for both the price query and the purchase, so the price on the label belongs to the
    // product that is bought.
    std::string purchaseCode;
    Ref<engine::Button> bt_buy;

protected:
    // The derived entries pass the same `consumable` here as to purchase(): true for gems and set
    // packs, false for noAds. Keep the two calls of an entry in step.
    std::string localPrice(bool consumable) const {
        return purchase_manager::instance()->getLocalPrice(purchaseCode, consumable);
    }
    void purchase(bool consumable) const { purchase_manager::instance()->purchase(purchaseCode, consumable); }

    // `price` doubles as a state: empty or "l" means that it is still loading, "p" that the
    // product is owned, and anything else is shown as it stands. The button reacts only in that
    // last case, so it cannot start a purchase before a price has arrived or after the product is
    // owned.
    void showPrice(Label& label, const std::string& price) const {
        const bool loading = price.empty() || price == "l";
        const bool owned = price == "p";
        label.set_text(loading ? localStr::getStr("loading")
                       : owned ? localStr::getStr("purchaseComplete")
                               : price);
        bt_buy->set_interactable(!loading && !owned);
    }
};

/// Only shows its amounts: they must match what purchase_manager pays for the product.
class shop_crystal_list : public shop_product {
public:
    static void describe(Type<shop_crystal_list>& type) {
        type.base<shop_product>();
        type.field("tx_title", &shop_crystal_list::tx_title);
        type.field("tx_desc", &shop_crystal_list::tx_desc);
        type.field("tx_price", &shop_crystal_list::tx_price);
        type.field("origin", &shop_crystal_list::origin);
        type.field("additional", &shop_crystal_list::additional);
        type.operation("buy", &shop_crystal_list::buy);
    }

    Ref<Label> tx_title, tx_desc, tx_price;
    int origin = 0;
    int additional = 0;  ///< bonus gems

    int total() const { return origin + additional; }
    void buy() { purchase(true); }

private:
    void on_create() override {
        tx_title->set_text(format(localStr::getStr("n_dia"), localStr::count(total())));
        tx_desc->set_text(format("({0} + {1})", localStr::count(origin), localStr::count(additional)));
    }
    // Asked in every frame because the answer can change from loading to a price while the entry
    // is visible; the label and the button then follow without an event.
    void on_frame() override { showPrice(*tx_price, localPrice(true)); }
};
ENGINE_COMPONENT(shop_crystal_list);

/// A product that is presented as a box is.
class shop_boxed_product : public shop_product {
public:
    static void describe(Type<shop_boxed_product>& type) {
        type.base<shop_product>();
        type.field("tx_box_title", &shop_boxed_product::tx_box_title);
        type.field("tx_box_desc", &shop_boxed_product::tx_box_desc);
        type.field("tx_box_price", &shop_boxed_product::tx_box_price);
        type.operation("openPercentageTable", &shop_boxed_product::openPercentageTable);
    }

    Ref<Label> tx_box_title, tx_box_desc, tx_box_price;

    // Uses the legend table for whichever product derives from this class, so the odds do not
    // depend on purchaseCode.
    void openPercentageTable() { shop_notices::showOdds(core::en_gachaType::legend); }
};

class shop_fullSeries_list : public shop_boxed_product {
public:
    static void describe(Type<shop_fullSeries_list>& type) {
        type.base<shop_boxed_product>();
        type.field("seriesCode", &shop_fullSeries_list::seriesCode);
        type.operation("buy", &shop_fullSeries_list::buy);
    }

    // Completes the key of the localized name: a code "x" is looked up as "series_x".
    std::string seriesCode;

    // Asks for as many free slots as inventory::equipSlotCount; exactly that many is enough. It is
    // static, so the question can be asked without an entry at hand.
    static bool invenSlotsEnough() {
        return inventory::left_wear_inventory_slot_num() >= inventory::equipSlotCount;
    }
    // Room is checked before the purchase starts. With too few slots the player gets the notice
    // and purchase_manager is not called.
    void buy() { invenSlotsEnough() ? purchase(true) : shop_notices::showBagFull(); }

private:
    void on_start() override {
        // The coloured name is built once and goes into both the title and the description, so the
        // two cannot differ.
        const std::string name = "<color=#FF43FF>" + localStr::getStr("series_" + seriesCode) + "</color>";
        tx_box_title->set_text(format(localStr::getStr("box_seriesTitle"), name));
        tx_box_desc->set_text(format(localStr::getStr("box_seriesDesc"), localStr::getStr("itemGrade4"),
                                     localStr::getStr("itemGrade6"), name));
    }
    void on_frame() override { showPrice(*tx_box_price, localPrice(true)); }
};
ENGINE_COMPONENT(shop_fullSeries_list);

class shop_noAds : public shop_boxed_product {
public:
    static void describe(Type<shop_noAds>& type) {
        type.base<shop_boxed_product>();
        type.operation("buy", &shop_noAds::buy);
    }

    void buy() { purchase(false); }

private:
    void on_start() override {
        tx_box_title->set_text(localStr::getStr("noAds_title"));
        tx_box_desc->set_text(localStr::getStr("noAds_desc"));
    }
    void on_frame() override {
        // The stored flag wins over the answer of purchase_manager: once noAds is 1 the entry
        // reads as owned and its button is off, even while the price would still be loading.
        // Without the key, the default 0 leads to the normal price.
        showPrice(*tx_box_price, engine::prefs().get("noAds", 0) == 1 ? "p" : localPrice(false));
    }
};
ENGINE_COMPONENT(shop_noAds);

}  // namespace murko
