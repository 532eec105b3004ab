#pragma once

#include "sdk/core/services/CoreServiceInitializer.h"

namespace Halvern::Initialization {

/// Finds every service and puts each after those it waits for. Apart from that the order is that of registration,
/// concrete classes before configurable interfaces.
///
/// None, with an error line, when a required service is missing or exists twice. Throws base::Error for a cycle.
std::optional<std::vector<InitializerPtr>> DiscoverServicesInOrder(PropertyTree& config);

} // namespace Halvern::Initialization
