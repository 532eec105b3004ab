#pragma once

#include "base/Routine.h"
#include "standins/billing/Ledger.h"
#include "standins/billing/StoreCatalogue.h"
#include "standins/device/DeviceRecord.h"

namespace standins {

/// The billing plug-in, in front of a store that charges nothing. It answers every request later and in order, and
/// writes what it was sent to device/billing.log. Offline it still knows its prices and what the account owns.
class BillingStandIn : public base::Tracked {
public:
    /// The section "billing" of the device's settings, read anew for each request.
    struct Settings {
        static void Describe(base::TypeBuilder<Settings>& type);

        double delay = 0.15;       ///< Seconds that an answer takes.
        double pendingSeconds = 0; ///< Above zero, a payment clears only after that long.
        int purchaseError = 0;     ///< A billing response code with which every purchase fails.
        bool failingQueries = false;
        bool failingFinalization = false;
    };

    /// Defines the plug-in's class on the bridge.
    static void Install();

private:
    using Arguments = platform::JavaArguments;

    platform::JavaObjectPtr MakePlugin();
    base::Routine Initialize(Arguments);
    base::Routine QueryInventory(Arguments arguments);
    base::Routine QueryPurchases(Arguments);
    base::Routine Purchase(Arguments arguments);
    base::Routine Consume(Arguments arguments);
    base::Routine Acknowledge(Arguments arguments);

    /// The billing response code that keeps the sheet from opening, or zero.
    int Refusal(const std::string& productId, const std::string& offerToken) const;
    void Pay(const std::string& productId, const std::string& replacedToken);
    base::Routine ClearPayment(std::string productId);
    void Finalize(const std::string& action, const Arguments& arguments);
    void FailPurchase(const std::string& productId, int code, const std::string& message) const;
    void Tell(const std::string& callback, const Arguments& arguments = {}) const;

    StoreCatalogue catalogue = StoreCatalogue::Load();
    DeviceRecord record{"billing"};
    platform::JavaObjectPtr listener;
    platform::JavaObjectPtr inventory; ///< As of the last query, like `purchases`.
    platform::JavaObjectPtr purchases;
    bool isSheetOpen = false;
};

} // namespace standins
