#pragma once

#include "base/Cancellation.h"
#include "sdk/ads/IAdUnitProvider.h"

namespace Halvern::Advertisements {

/// Decides, request by request, which of a unit's providers serves it. The configuration names a class template, which
/// the service instantiates for the unit's result interface.
class ISelector {
public:
    virtual ~ISelector() = default;
    /// Null when none can serve. `immediate` asks for an answer without waiting, where there is one.
    virtual Task<ProviderPtr> SelectProvider(ProviderList providers, std::string placement, bool immediate,
                                             base::CancellationToken token) = 0;
    /// After every show cycle of the unit.
    virtual void OnFinished(const IAdResult& result) = 0;
};

/// The first provider that is cross-promotion, or the first that is not. Null when there is none.
inline ProviderPtr FindProvider(const ProviderList& providers, bool crossPromo) {
    const auto found = std::ranges::find(providers, crossPromo, [](const ProviderPtr& provider) {
        return dynamic_cast<ICrossPromoProvider*>(provider.get()) != nullptr;
    });
    return found != providers.end() ? *found : nullptr;
}

} // namespace Halvern::Advertisements
