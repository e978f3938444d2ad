/*
 * Sells the configured offers one at a time. A purchase goes from a first request to a
 * confirmation sheet, then to a second request that records it, and ends in a completed or a
 * failed event. Lasting purchases are written twice: to the account, which other devices can
 * share, and to this device's receipts, which decide what the player owns here. Restoring copies
 * the account's list into the receipts.
 */
#include "platform/local_services/local_store.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/storage/settings.h"
#include "platform/local_services/network.h"
#include "platform/local_services/sheets.h"

namespace platform {

namespace {

using Ids = std::vector<std::string>;

constexpr char purchases_file[] = "purchases.json";
constexpr char receipts_key[] = "receipts";

void add_once(Ids& ids, const std::string& id) {
    if (std::ranges::count(ids, id) == 0) ids.push_back(id);
}

}  // namespace

void LocalStore::Offer::describe(engine::Type<Offer>& type) {
    type.field("id", &Offer::id);
    type.field("title", &Offer::title);
    type.field("price", &Offer::price);
    type.field("consumable", &Offer::consumable);
}

void LocalStore::initialize() {
    network().connect(Server::store, [this] {
        _catalogue = engine::setting<std::vector<Offer>>("products");
        // Ownership starts from this device's receipts alone. A purchase made on another device
        // counts here after restore().
        _owned = Account::on_device().get<Ids>(receipts_key);
        _initialized = true;
        initialized.raise();
    });
}

std::vector<engine::Product> LocalStore::products() const {
    std::vector<engine::Product> all;
    for (const Offer& offer : _catalogue) all.push_back({offer.id, offer.consumable});
    return all;
}

engine::ProductListing LocalStore::listing(const std::string& id) const {
    const Offer* offer = find(id);
    return offer ? engine::ProductListing{words(offer->title), offer->price} : engine::ProductListing{};
}

bool LocalStore::owns(const std::string& id) const { return std::ranges::count(_owned, id) > 0; }

void LocalStore::purchase(const std::string& id) {
    const Offer* offer = find(id);
    // The exchange has to come last: an unknown or owned product fails without marking a purchase
    // as running. A second purchase during a running one fails too, and leaves the first one's
    // mark in place.
    if (!offer || owns(id) || std::exchange(_buying, true))
        return network().post([this, id] { purchase_failed.raise(id); });

    // The offer points into the catalogue and is used until the purchase ends, so the catalogue
    // must not be refilled in the meantime.
    network().request(Server::store, {}, [this, offer](const std::string& error) {
        if (error.empty()) return confirm(*offer);
        _buying = false;
        purchase_failed.raise(offer->id);
    });
}

// The purchase still counts as running while the sheet is open. Declining ends it and is reported
// as a failure.
void LocalStore::confirm(const Offer& offer) {
    const auto closed = [this, &offer](bool accepted) {
        if (accepted) return settle(offer);
        _buying = false;
        purchase_failed.raise(offer.id);
    };
    sheets().show({.name = "purchase",
                   .title = words("sheet_purchase"),
                   .message = words("sheet_purchase_note"),
                   .rows = {{words(offer.title), offer.price}},
                   .accept = words("sheet_purchase_accept"),
                   .cancel = words("sheet_cancel"),
                   .closed = closed});
}

void LocalStore::settle(const Offer& offer) {
    const auto record = [this, &offer] {
        // A consumable leaves no record, so owns() stays false for it and it can be bought again.
        if (offer.consumable) return;
        Ids bought = _account.read<Ids>(purchases_file);
        add_once(bought, offer.id);
        // The account comes first: if writing it throws, this device gets no receipt for a
        // purchase the account does not know.
        _account.write(purchases_file, bought);
        add_receipts({offer.id});
    };
    network().request(Server::store, record, [this, &offer](const std::string& error) {
        // Cleared before the event, so a listener can start the next purchase from inside it.
        _buying = false;
        (error.empty() ? purchase_completed : purchase_failed).raise(offer.id);
    });
}

void LocalStore::restore() {
    // Adds the account's purchases to the receipts and removes none that are already there.
    network().request(
        Server::store, [this] { add_receipts(_account.read<Ids>(purchases_file)); },
        [this](const std::string& error) { (error.empty() ? restore_completed : restore_failed).raise(); });
}

const LocalStore::Offer* LocalStore::find(const std::string& id) const {
    const auto offer = std::ranges::find(_catalogue, id, &Offer::id);
    return offer == _catalogue.end() ? nullptr : &*offer;
}

void LocalStore::add_receipts(const Ids& ids) {
    // Starts from the stored list, so that the new ids join it and `_owned` ends up equal to what
    // is saved.
    _owned = Account::on_device().get<Ids>(receipts_key);
    for (const std::string& id : ids) add_once(_owned, id);
    Account::on_device().set(receipts_key, _owned);
}

}  // namespace platform
