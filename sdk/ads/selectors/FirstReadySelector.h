/*
 * Wraps the two selection functions as class templates that the configuration can name, one
 * without a preference and two that favour a kind of provider. They keep no state between
 * requests, so earlier shows do not influence a choice.
 */
#pragma once

#include "base/types/TypeBuilder.h"
#include "sdk/ads/selectors/ISelector.h"

namespace Halvern::Advertisements::Selectors {

/// The first provider that is ready, or else the first to become so when all load at once.
Task<ProviderPtr> SelectFirstReady(ProviderList providers, std::string placement, base::CancellationToken token);
/// The same, after first giving cross-promotion, or first giving mediation, a chance of its own.
Task<ProviderPtr> SelectPreferring(bool crossPromo, ProviderList providers, std::string placement,
                                   base::CancellationToken token);

// Result plays no part in the choice; it lets the class be instantiated for a unit's result
// interface.
template <class Result>
class FirstReadySelector : public ISelector {
public:
    static void Describe(base::TypeBuilder<FirstReadySelector>& type) { type.template Implements<ISelector>(); }

    // The unnamed parameter is the immediate flag, which changes nothing here: with no provider
    // ready, the call waits for the race.
    Task<ProviderPtr> SelectProvider(ProviderList providers, std::string placement, bool,
                                     base::CancellationToken token) override {
        return SelectFirstReady(providers, placement, token);
    }
    void OnFinished(const IAdResult&) override {}
};

// Tries the first cross-promotion provider alone, and races the full list if that one comes back
// null.
template <class Result>
class CrossPromoFirstSelector : public FirstReadySelector<Result> {
public:
    static void Describe(base::TypeBuilder<CrossPromoFirstSelector>& type) { type.template Implements<ISelector>(); }

    Task<ProviderPtr> SelectProvider(ProviderList providers, std::string placement, bool,
                                     base::CancellationToken token) override {
        return SelectPreferring(true, providers, placement, token);
    }
};

// Passes false, so the first provider that is not cross-promotion is tried alone, and
// cross-promotion takes part only in the race that follows.
template <class Result>
class CrossPromoLastSelector : public FirstReadySelector<Result> {
public:
    static void Describe(base::TypeBuilder<CrossPromoLastSelector>& type) { type.template Implements<ISelector>(); }

    Task<ProviderPtr> SelectProvider(ProviderList providers, std::string placement, bool,
                                     base::CancellationToken token) override {
        return SelectPreferring(false, providers, placement, token);
    }
};

} // namespace Halvern::Advertisements::Selectors
