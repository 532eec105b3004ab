#pragma once

#include "studio/crosspromo/CrossPromoData.h"
#include "studio/networks/AdsNetworksSystem.h"

namespace mossel {

/// Makes the framework's ad adapters and its dialog receiver known. Call it once, before anything else.
void RegisterMosselTypes();

/// The studio's backend: an app's remote configuration, its content and its choice of ad networks. Main thread only.
/// Until a configuration has been accepted, every question is answered with nothing.
class Mossel {
public:
    using SupportedAdsNetwork = AdsNetworks::SupportedAdsNetwork;

    /// Always false: OnInitializationCompleted tells the outcome. In debug mode the key is the configuration's whole
    /// address. Calling it again retries, unless a request is still under way.
    static bool Initialize(const std::string& appKey, bool debugMode);
    static bool Initialized();
    static bool DebugMode();
    static std::string AppKey();

    static base::Event<bool>& OnInitializationCompleted();
    /// These two can come before the framework counts as initialised.
    static base::Event<>& OnContentDownloaded();
    static base::Event<>& OnCrossPromoReady();

    static bool& EnableInfoLogs();
    static bool& EnableErrorLogs();
    static bool ShowGdprWindow();

    // Metadata

    static bool HasMetadataKey(std::string_view key);
    static std::optional<std::string> GetMetadataValueRaw(std::string_view key);
    /// For int, std::int64_t, float, double, bool and std::string. A value that does not convert is logged and gives
    /// the default.
    template <class T>
    static T GetMetadataValue(std::string_view key, T defaultValue);
    /// Lasts until the next configuration.
    static void SetMetadataValue(std::string_view key, std::string value);

    // Ad networks

    static std::vector<AdsNetworks::SupportedAdsType> SupportedAdsTypes();
    static std::vector<SupportedAdsNetwork> SupportedAdsNetworks();
    static std::optional<std::vector<SupportedAdsNetwork>> GetSupportedAdsNetworksForType(std::string_view adType);
    static bool IsAdTypeSupported(std::string_view adTypeName);
    static bool IsAdNetworkSupported(std::string_view networkName);
    static SupportedAdsNetwork NextAdNetworkForType(int adTypeId);
    static SupportedAdsNetwork NextAdNetworkForType(std::string_view adTypeName);
    static void ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName);
    static void ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName);

    // Content

    /// It does not wait for the downloads.
    static bool IsContentManagerReady();
    static std::optional<Content::ContentAsset> GetAsset(std::string_view id);
    static std::string GetUrlFromFilePath(std::string_view filePath);

    // Cross-promotion

    static bool CrossPromoInitialized();
    /// Counts as a show. May be none.
    static std::shared_ptr<CrossPromo::CrossPromoData> GetPromoData();
    static void CrossPromoAdClicked(const std::shared_ptr<CrossPromo::CrossPromoData>& data);
};

} // namespace mossel
