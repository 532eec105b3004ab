#pragma once

namespace Halvern::InAppPurchases {

/// After the core's types. The core then finds the service and starts it.
void RegisterPurchaseTypes();

} // namespace Halvern::InAppPurchases
