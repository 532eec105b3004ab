#pragma once

#include "sdk/core/config/ConfigNode.h"
#include "sdk/services/consent/IConsentService.h"

namespace Halvern::AdvertisingId {

/// What the identifier reads as where there is no device to ask, as in the editor; nothing on a device reads it.
class AdvertisingIdConfigNode : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "advertising_id";

    AdvertisingIdConfigNode();
    static void Describe(base::TypeBuilder<AdvertisingIdConfigNode>& type);
    std::string Key() const override { return ConfigKey; }

    bool maskAdvertisingIdConsentValueWhenNotRequired = true;
    Privacy::ConsentStatus editorAdvertisingIdConsentStatus = Privacy::ConsentStatus::Granted;
    std::string editorAdvertisingId; ///< New at each construction, and never written to the configuration.
};

} // namespace Halvern::AdvertisingId
