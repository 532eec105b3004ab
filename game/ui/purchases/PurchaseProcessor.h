#pragma once

#include <string>

namespace game {

/// Knows what a product gives, from the text of its id alone.
class PurchaseProcessor {
public:
    /// A restored purchase gives no currency again.
    static void OnPurchaseSucceeded(const std::string& productId, bool restored);
    /// False for a currency whose id does not end in its amount, which `OnPurchaseSucceeded` cannot grant.
    static bool NamesItsContent(const std::string& productId);
    /// Only ever true for the ad removal and the bills removal.
    static bool WasProductBought(const std::string& productId);
    /// "currency", "noads", "nobills" or "offer".
    static std::string GetProductType(const std::string& productId);
};

} // namespace game
