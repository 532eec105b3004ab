#pragma once

#include "base/types/TypeBuilder.h"
#include "sdk/ads/selectors/ISelector.h"
#include "sdk/ads/selectors/OrbkitFirebaseConfigurationImporter.h"

namespace Halvern::Advertisements::Selectors {

/// Shares a unit between mediation and cross-promotion by its row and by what was shown so far in this run.
class OrbkitSelectorBase : public base::Tracked, public ISelector {
public:
    Task<ProviderPtr> SelectProvider(ProviderList providers, std::string placement, bool immediate,
                                     base::CancellationToken token) override;
    void OnFinished(const IAdResult& result) override;

protected:
    explicit OrbkitSelectorBase(const Type& result);

private:
    /// The working state of one selection; two may run at once.
    struct Request {
        std::string placement;
        bool immediate;
        base::CancellationToken token;
        ProviderPtr selected;
        ProviderPtr fallback;
        bool prefersCrossPromo = false;
        bool crossPromoMaxImpressionsNotReached = true;
        bool crossPromoNoFillOnly = false;
    };

    void Decide(Request& request) const;
    Task<ProviderPtr> Choose(Request request);
    Task<> WaitForRemoteConfig(base::CancellationToken token);
    Task<ProviderPtr> RetryMediationLoop(Request request);
    bool IsBelowRevenueThreshold(const Request& request) const;
    void AddCpTrackingParameters(const Request& request) const;
    Task<ProviderPtr> RunCycles(Request request);
    Task<ProviderPtr> RunCycle(Request request);
    /// Whether the provider got ready in time. Its loading goes on either way.
    Task<bool> PrepareOrTimeout(ProviderPtr provider, Request request);
    /// After the unit's preamble. The format may place the time with {time}.
    void Note(std::string_view format, const auto&... arguments) const;

    std::string resultName;
    std::string logPreamble;
    std::shared_ptr<OrbkitSelectorConfigNode> configNode;
    OrbkitSelectorConfigNode::Row adUnitConfig;
    OrbkitFirebaseConfigurationImporter importer;
    int nonCrossPromoAdCounter = 0; ///< Since the last cross-promotion show.
    int crossPromoAdCounter = 0;
    bool firstNonCpFired = false;
};

template <class Result>
class OrbkitSelector : public OrbkitSelectorBase {
public:
    static void Describe(base::TypeBuilder<OrbkitSelector>& type) { type.template Implements<ISelector>(); }
    OrbkitSelector() : OrbkitSelectorBase(base::TypeOf<Result>()) {}
};

} // namespace Halvern::Advertisements::Selectors
