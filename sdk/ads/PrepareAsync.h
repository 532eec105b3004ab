#pragma once

#include "base/Cancellation.h"
#include "sdk/ads/IAdUnitProvider.h"

namespace Halvern::Advertisements {

/// Gives the provider once it is ready, at once if it is already. Null when it fails, the token is cancelled or the
/// configured time runs out; its own loading is not stopped then.
Task<ProviderPtr> PrepareAsync(ProviderPtr provider, std::string placement, base::CancellationToken token = {});

} // namespace Halvern::Advertisements
