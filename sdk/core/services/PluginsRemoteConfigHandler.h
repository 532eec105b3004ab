#pragma once

#include "sdk/core/config/ConfigNode.h"
#include "sdk/core/services/IRemoteConfigHandler.h"

namespace Halvern::Initialization {

class PluginsRemoteHandlerConfig : public ConfigNode {
public:
    static constexpr char DefaultConfigKey[] = "PluginsRemoteHandlerConfig";

    static void Describe(base::TypeBuilder<PluginsRemoteHandlerConfig>& type);
    std::string Key() const override { return DefaultConfigKey; }

    std::string coreDiffKey = "CORE_CONFIG_DIFF"; ///< The remote parameter that holds the patch.
};

/// Patches the configuration from the plug-ins service once the SDK has started, and after each of its downloads.
class PluginsRemoteConfigHandler : public base::Tracked, public IRemoteConfigHandler {
public:
    bool IsAwaitable() const override { return false; }
    void Initialize(Callback<> configDownloaded) override;
    void Deinitialize(Callback<> finished) override;

private:
    void CoreOnInitializationSucceeded();
    void OnPluginsInitialized();
    void TryApplyPatchFromRemoteConfig();

    std::string coreDiffKey;
};

} // namespace Halvern::Initialization
