/*
 * Holds the settings that the attribution service reads when it initialises, starts and tracks
 * purchases, with the defaults that apply where the configuration gives no value.
 */
#pragma once

#include "sdk/core/config/ConfigNode.h"

namespace Halvern::Attribution::AppsFlyer {

// The order matters: TrackPurchase tests for the range from amazon to xiaomi, so a store added
// between them is treated like those.
enum class Store { invalid, ios, google_play, amazon, samsung, huawei, xiaomi };

class AppsFlyerConfigNode : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "appsFlyer";
    static constexpr char DefaultNodeFileName[] = "AppsFlyer Config Node";

    static void Describe(base::TypeBuilder<AppsFlyerConfigNode>& type);
    std::string Key() const override { return ConfigKey; }
    bool IsValid() const override;

    std::string devKey;
    bool startAutomatically = true;
    bool startRequiresCustomUserId = false;
    bool usePurchaseConnector = true; ///< The provider tracks store purchases itself.
    bool userInviteAttribution = false;
    std::string oneLinkId; ///< Four characters, for invite attribution.
    bool debugMode = false;
    bool purchaseConnectorSandbox = false;
    Store storeVariant = Store::invalid;
};

} // namespace Halvern::Attribution::AppsFlyer
