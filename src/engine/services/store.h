#pragma once

#include <string>
#include <vector>

#include "engine/services/services.h"

namespace engine {

struct Product {
    std::string id;
    bool consumable = true;
};

/// How the store presents a product to this player.
struct ProductListing {
    std::string title;
    std::string price;
};

/// In-app purchases. Each `purchase` ends in exactly one of its three events, given the product's id.
class Store {
public:
    virtual ~Store() = default;

    virtual bool is_initialized() const { return false; }
    virtual std::vector<Product> products() const { return {}; }
    virtual ProductListing listing(const std::string& /*id*/) const { return {}; }
    /// Only ever true for a product that is not consumable.
    virtual bool owns(const std::string& /*id*/) const { return false; }
    virtual void purchase(const std::string& /*id*/) {}
    virtual void restore() {}

    Event<> initialized;
    Event<const std::string&> purchase_completed;
    Event<const std::string&> purchase_failed;  ///< also when the player cancels
    Event<const std::string&> purchase_deferred;
    Event<> restore_completed;
    Event<> restore_failed;
};

}  // namespace engine
