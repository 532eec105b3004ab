#pragma once

#include "base/types/TypeBuilder.h"
#include "platform/bridge/JavaObject.h"

namespace standins {

/// What the player's store account owns. It lies in device/purchases.json, apart from the game's save, so that a new
/// game keeps it.
struct Ledger {
    struct Order {
        static void Describe(base::TypeBuilder<Order>& type);
        /// The order as the billing plug-in reports it.
        platform::JavaObjectPtr ToJava() const;

        std::string productId;
        std::string token;
        std::int64_t time = 0; ///< Milliseconds since 1970.
        bool pending = false;  ///< Not paid yet.
        bool acknowledged = false;
    };

    static void Describe(base::TypeBuilder<Ledger>& type);
    /// Both throw base::Error. A ledger that cannot be read is never taken for an empty one.
    static Ledger Load();
    void Save() const;

    /// An account has at most one order of a product. Null when it has none.
    Order* Find(const std::string& productId);
    Order& Add(const std::string& productId);
    void Remove(const std::string& token);

    std::vector<Order> orders;
    int ordersEver = 0; ///< Keeps tokens unique.
};

} // namespace standins
