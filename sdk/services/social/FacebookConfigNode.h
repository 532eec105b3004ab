#pragma once

#include "sdk/core/config/ConfigNode.h"
#include "sdk/core/config/ConfigTooling.h"

namespace Halvern::Facebook::Configuration {

class FacebookConfigNode : public ConfigNode, public IVantsdkConfigurationImportingConfigNode {
public:
    static constexpr char ConfigKey[] = "facebook";

    static void Describe(base::TypeBuilder<FacebookConfigNode>& type);
    std::string Key() const override { return ConfigKey; }
    /// Takes the display name and then the application id of the older settings; stops at a key whose two platforms
    /// disagree.
    bool ImportConfigurationFromVantsdk(const IVantsdkConfigurationImporter& importer) override;

    std::string appId;
    std::string displayName; ///< For the SDK's own screens.
    std::string clientToken;
    bool initializeAutomatically = true; ///< Start once the advertising-identifier consent is known.
    bool cookie = true;
    bool status = true;
    bool xfbml = false;
    bool enableContentProvider = true; ///< For sharing, a setting of the app package.
};

} // namespace Halvern::Facebook::Configuration
