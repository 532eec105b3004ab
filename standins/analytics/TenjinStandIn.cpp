/*
 * Writes Tenjin connections, transactions and conversion values as text, with Connect reporting
 * the state that Init and the inline setters left behind.
 */
#include "standins/analytics/TenjinStandIn.h"

#include <fmt/format.h>

namespace standins {

// The key is judged by its length alone. Withheld parameters start afresh here, while the store
// and the opt-in choice survive.
void TenjinStandIn::Init(const std::string& sdkKey) {
    hasKey = sdkKey.size() == 32;
    withheld.clear();
}

void TenjinStandIn::Connect() {
    record.Write(hasKey ? fmt::format("connect {} opted {}{}", store, optedIn ? "in" : "out", withheld)
                        : "connect refused: the key is not valid");
}

void TenjinStandIn::Transaction(const Purchase& purchase) {
    record.Write(fmt::format("transaction {} {} x {} {}", purchase.productId, purchase.quantity, purchase.unitPrice,
                             purchase.currencyCode));
}

void TenjinStandIn::UpdatePostbackConversionValue(int value, const std::string& coarseValue) {
    record.Write(fmt::format("conversion {} {}", value, coarseValue));
}

} // namespace standins
