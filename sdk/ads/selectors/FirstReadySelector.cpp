/*
 * Picks an ad provider by readiness, either racing all of them or trying one kind alone before the
 * race. A provider that is already ready wins in list order; null comes back only when no
 * preparation yields a provider.
 */
#include "sdk/ads/selectors/FirstReadySelector.h"

#include "sdk/ads/PrepareAsync.h"

namespace Halvern::Advertisements::Selectors {

Task<ProviderPtr> SelectFirstReady(ProviderList providers, std::string placement, base::CancellationToken token) {
    if (const auto ready = std::ranges::find_if(providers, &IAdProvider::IsReady); ready != providers.end())
        co_return *ready;

    std::vector<Task<ProviderPtr>> pending;
    for (const ProviderPtr& provider : providers)
        pending.push_back(PrepareAsync(provider, placement, token));
    while (!pending.empty()) {
        // Rebuilt each round so that the index from WhenAnyOf matches pending after an erase. If
        // task 1 of three ends in null, the old task 2 becomes index 1 in the next race.
        const std::vector<base::AnyTask> race(pending.begin(), pending.end());
        const std::size_t first = co_await base::WhenAnyOf(race);
        if (const ProviderPtr provider = pending[first].Result())
            co_return provider;
        pending.erase(pending.begin() + first);
    }
    co_return nullptr;
}

Task<ProviderPtr> SelectPreferring(bool crossPromo, ProviderList providers, std::string placement,
                                   base::CancellationToken token) {
    if (const ProviderPtr picked = FindProvider(providers, crossPromo)) {
        const ProviderPtr prepared = co_await PrepareAsync(picked, placement, token);
        if (prepared)
            co_return picked;
        Log::InfoFormat("[Advertisements:{0}] {1} provider was not ready, falling back to default provider.",
                        crossPromo ? "CrossPromoFirstSelector" : "CrossPromoLastSelector",
                        crossPromo ? "CrossPromo" : "Mediation");
    }
    // Also reached when no provider of the preferred kind exists. The full list is passed, so the
    // picked provider may be prepared again.
    co_return co_await SelectFirstReady(providers, placement, token);
}

} // namespace Halvern::Advertisements::Selectors
