#pragma once

namespace Halvern::Advertisements {

/// After the core's types. The core then finds the service and starts it.
void RegisterAdTypes();
/// After the ad types and the cross-promotion's: the providers that serve ads from the publisher's own promotions,
/// and the more-games unit.
void RegisterCrossPromoProviderTypes();

} // namespace Halvern::Advertisements
