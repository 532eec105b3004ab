#pragma once

#include "sdk/core/config/Config.h"
#include "sdk/core/config/CoreConfigNodes.h"
#include "sdk/core/services/CoreServiceInitializer.h"
#include "sdk/core/services/IRemoteConfigHandler.h"

namespace Halvern::Initialization {

/// Does the work of Core: starts the services strictly one after another and stops them in reverse.
class CoreInitializer : public base::Tracked {
public:
    bool IsInitialized() const { return isInitialized; }
    bool IsInitializing() const { return isInitializing; }

    /// Null until InitializeLocalConfig, and after a teardown.
    const std::shared_ptr<Halvern::Config::Config>& Config() const { return config; }
    const std::shared_ptr<ServicesFacadeConfigNode>& FacadeNode() const { return facadeNode; }
    const std::shared_ptr<IRemoteConfigHandler>& RemoteConfigHandler() const { return remoteConfigHandler; }
    /// In starting order.
    const std::vector<InitializerPtr>& Services() const { return services; }

    void InitializeLocalConfig();
    /// Throws for a dependency cycle. True when it started the services without waiting for remote configuration;
    /// false also when it had started or was starting already, which it only warns of.
    bool Initialize(Callback<bool> finished);
    Task<> Deinitialize(bool clearServiceInstances);

private:
    /// True when the handler will start the services.
    bool StartRemoteConfigHandler();
    void InitializeServices();
    Task<> InitializeInTurn();
    bool MayFail(const CoreServiceInitializer& service) const;
    void OnInitializationFinished(bool success);
    void ClearServices();

    std::shared_ptr<Halvern::Config::Config> config;
    std::shared_ptr<ServicesFacadeConfigNode> facadeNode;
    std::shared_ptr<IRemoteConfigHandler> remoteConfigHandler;
    std::vector<InitializerPtr> services;
    std::vector<InitializerPtr> keptServices; ///< Stopped, but left alive for those who hold them.
    Callback<bool> initializationCallback;
    bool isInitialized = false;
    bool isInitializing = false;
    bool isDeinitializing = false;
};

} // namespace Halvern::Initialization
