/*
 * Offers a catalogue for sale and remembers what the player owns, with one purchase running at a
 * time. Until the store is initialized the catalogue is empty, so there are no products and a
 * purchase fails.
 */
#pragma once

#include "engine/services/store.h"
#include "platform/local_services/account.h"

namespace platform {

/// Sells the catalogue of the setting "products", and charges nothing for it.
class LocalStore final : public engine::Store {
public:
    explicit LocalStore(Account account) : _account(std::move(account)) {}

    void initialize();

    bool is_initialized() const override { return _initialized; }
    std::vector<engine::Product> products() const override;
    engine::ProductListing listing(const std::string& id) const override;
    bool owns(const std::string& id) const override;
    void purchase(const std::string& id) override;
    void restore() override;

private:
    struct Offer {
        static void describe(engine::Type<Offer>& type);

        std::string id;
        std::string title;
        // Text that is shown as it stands; nothing is calculated from it.
        std::string price;
        bool consumable = true;
    };

    // Null for an unknown id. The pointer is valid until the catalogue is filled again.
    const Offer* find(const std::string& id) const;
    void confirm(const Offer& offer);
    void settle(const Offer& offer);
    void add_receipts(const std::vector<std::string>& ids);

    Account _account;
    std::vector<Offer> _catalogue;
    // The ids in this device's receipts, held in memory for owns().
    std::vector<std::string> _owned;
    bool _initialized = false;
    // True from the start of a purchase until its outcome is known.
    bool _buying = false;
};

}  // namespace platform
