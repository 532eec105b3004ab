#pragma once

#include "sdk/core/config/ConfigNode.h"

namespace Halvern::Advertisements::inline Configuration {

constexpr char DefaultSelector[] = "Halvern.Advertisements.Selectors.OrbkitSelector`1";
constexpr char DefaultFallbackSelector[] = "Halvern.Advertisements.Selectors.FirstReadySelector`1";

/// The settings of one kind of ad. Its controller reads them once.
struct AdvertisementsAdUnitConfiguration {
    static void Describe(base::TypeBuilder<AdvertisementsAdUnitConfiguration>& type);

    bool AutoPrepareOnFinished() const { return autoPrepare || autoPrepareOnFinished; }
    bool AutoPrepareOnPrepareFailed() const { return autoPrepare || autoRetryOnPrepareFailed; }

    std::string adUnitName;
    std::string adUnitResultType; ///< The short name of the result interface.
    std::string selectorType = DefaultSelector;
    bool autoPrepare = true; ///< At the start. It also turns on the next two.
    bool autoPrepareOnFinished = true;
    bool autoRetryOnPrepareFailed = true;
};

class AdvertisementsConfigNode : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "AdvertisementsConfigNode";
    static constexpr char DefaultAssetName[] = "Advertisements Config Node";

    static std::shared_ptr<AdvertisementsConfigNode> Read();
    static void Describe(base::TypeBuilder<AdvertisementsConfigNode>& type);
    std::string Key() const override { return ConfigKey; }
    void OnDeserialization() override { InitializeTypes(); }

    /// Adds the rows that are missing and brings old selector names up to date. Only the first call does anything.
    void InitializeTypes();
    /// A default row when there is none.
    AdvertisementsAdUnitConfiguration GetConfigForAdUnit(const Type& result);
    /// The definition of a class template. Throws base::Error when the unit has no row or the row no selector.
    const Type* GetSelectorTypeForAdUnit(const Type& result);

    std::vector<AdvertisementsAdUnitConfiguration> adUnitConfigs;
    int bannerRefreshTimeMs = 25000;
    int timeoutPrepareAfterMs = 10000;
    bool useDummyProvidersOnDevice = false;
    bool destroyBannersOnFocusLost = false;
    bool debugProviderStateChanges = false;

private:
    AdvertisementsAdUnitConfiguration* FindRow(const Type& result);

    bool initializeTypesRun = false;
};

} // namespace Halvern::Advertisements::inline Configuration
