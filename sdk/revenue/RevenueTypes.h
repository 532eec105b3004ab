#pragma once

namespace Halvern::BusinessLogic {

/// After the types of the services, the ads and the purchases.
void RegisterRevenueTypes();

} // namespace Halvern::BusinessLogic
