#pragma once

#include "sdk/core/config/ConfigNode.h"

namespace Halvern::Advertisements::Selectors {

enum class CrossPromoAdMode { Disabled, NoFillOnly, Interval };

/// How one kind of ad is shared between mediation and cross-promotion.
struct OrbkitSelectorAdUnitConfig {
    // Values of cpAdInterval.
    static constexpr int MediationOnly = -1;
    static constexpr int NoFillOnly = 0;

    static void Describe(base::TypeBuilder<OrbkitSelectorAdUnitConfig>& type);

    int mediationTimeout = 15000;        ///< Milliseconds for one provider to load.
    int retryCount = 3;                  ///< Cycles of one selection.
    int cpAdInterval = NoFillOnly;       ///< Mediation shows before cross-promotion is preferred.
    int crossPromoMaxNumber = 0;         ///< Shows in one run; no limit below 1.
    bool crossPromoPossibleFirst = true; ///< It may come before the first mediation show.
    double revenueThreshold = 0;         ///< The least that mediation must promise for a thousand shows.
    CrossPromoAdMode crossPromoAdMode = CrossPromoAdMode::NoFillOnly; ///< Only carried; the interval decides.
};

class OrbkitSelectorConfigNode : public ConfigNode {
public:
    using Row = std::shared_ptr<OrbkitSelectorAdUnitConfig>;

    static constexpr char ConfigKey[] = "OrbkitSelectorConfigNode";

    static void Describe(base::TypeBuilder<OrbkitSelectorConfigNode>& type);
    std::string Key() const override { return ConfigKey; }
    /// For "Interstitial", "Rewarded" or "Banner". Null for any other unit, and when the row is missing.
    Row RowOf(std::string_view unit) const;

    bool importFirebaseConfig = true;
    int firebaseConfigWaitTimeoutMs = 10000; ///< For each selection, while the import is pending.
    Row interstitialConfiguration;
    Row rewardedVideoConfiguration;
    Row bannerConfiguration;
    int waitBeforeRetry = 100; ///< Milliseconds between two cycles.
};

} // namespace Halvern::Advertisements::Selectors
