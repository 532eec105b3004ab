#pragma once

#include "sdk/core/config/ConfigNode.h"
#include "sdk/core/config/ConfigTooling.h"

namespace Halvern::Firebase::Configuration {

/// Settings of push messaging, for the plug-in's build step; the service itself reads none of them.
class FirebaseCloudMessagingConfigNode : public ConfigNode, public IVantsdkConfigurationImportingConfigNode {
public:
    static constexpr char ConfigKey[] = "firebase";
    static constexpr char DefaultNodeFileName[] = "Firebase Cloud Messaging Config Node";

    static void Describe(base::TypeBuilder<FirebaseCloudMessagingConfigNode>& type);
    std::string Key() const override { return ConfigKey; }
    /// Takes "push_manual" of the older settings; fails when its two platforms disagree.
    bool ImportConfigurationFromVantsdk(const IVantsdkConfigurationImporter& importer) override;

    bool pushManual = false; ///< The game registers for notifications itself.
    bool developmentForApsEnvironment = false;
    bool requestPermissionOnStart = true;
};

} // namespace Halvern::Firebase::Configuration
