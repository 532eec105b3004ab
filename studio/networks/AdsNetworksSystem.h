#pragma once

#include "studio/networks/AdsShowBehaviour.h"

namespace mossel::AdsNetworks {

struct SupportedAdsType {
    int TypeId = 0;
    std::string TypeName;
};

/// The default stands for no network.
struct SupportedAdsNetwork {
    int NetworkId = -1;
    std::string NetworkName;
};

/// The configured networks by type of ad, each type with a strategy of its own. An unknown type is logged.
class AdsNetworksSystem {
public:
    explicit AdsNetworksSystem(const std::vector<Config::AdsNetworkInfo>& networks);

    const std::vector<SupportedAdsType>& SupportedAdsTypes() const { return supportedAdsTypes; }
    /// Each id once.
    const std::vector<SupportedAdsNetwork>& SupportedAdsNetworks() const { return supportedAdsNetworks; }
    std::optional<std::vector<SupportedAdsNetwork>> GetSupportedAdsNetworksForType(std::string_view adTypeName) const;

    SupportedAdsNetwork NextAdNetworkForType(int adTypeId);
    SupportedAdsNetwork NextAdNetworkForType(std::string_view adTypeName);
    void ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName);
    void ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName);

private:
    struct AdsNetworksGroup : SupportedAdsType {
        std::vector<SupportedAdsNetwork> CachedNetworks;
        std::unique_ptr<IAdsShowBehaviour> showBehaviour;
    };

    const AdsNetworksGroup* GroupNamed(std::string_view adTypeName) const;
    void Report(std::string_view adTypeName, std::string_view networkName, void (IAdsShowBehaviour::*report)());

    std::vector<AdsNetworksGroup> groups;
    std::vector<SupportedAdsType> supportedAdsTypes;
    std::vector<SupportedAdsNetwork> supportedAdsNetworks;
};

} // namespace mossel::AdsNetworks
