#pragma once

#include "sdk/core/config/ConfigNode.h"

namespace Halvern::Config {

/// Full type names of service implementations; empty for the default one. The registry reads them from the tree.
struct ServicesConfig {
    static void Describe(base::TypeBuilder<ServicesConfig>& type);

    std::string assetsServiceType;
    std::string advertsServiceType;
    std::string audioServiceType;
    std::string dataServiceType;
    std::string localizationServiceType;
    std::string loggerConfiguratorServiceType;
    std::string pluginsServiceType;
    std::string stateServiceType;
    std::string storeServiceType;
    std::string dateTimeServiceType;
};

/// How the SDK starts.
class ServicesFacadeConfigNode : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "servicesFacade";
    static constexpr char CoreServicesConfigPath[] = "servicesFacade/servicesConfig";

    static void Describe(base::TypeBuilder<ServicesFacadeConfigNode>& type);
    std::string Key() const override { return ConfigKey; }

    bool initializeCoreAutomatically = true;
    std::string remoteConfigHandlerTypeName = "Halvern.Initialization.PluginsRemoteConfigHandler";
    bool loadRemoteConfigOnInitializationInEditor = true;
    bool waitForRemoteConfig = false; ///< Holds the services back until an awaitable handler has patched.
    ServicesConfig servicesConfig;
    std::vector<std::string> ignoredInitializationFailureTypes;
};

class DiagnosticsConfig : public ConfigNode {
public:
    static constexpr char ConfigKey[] = "diagnostics";

    static void Describe(base::TypeBuilder<DiagnosticsConfig>& type);
    std::string Key() const override { return ConfigKey; }

    bool throwExceptions = true; ///< See Exceptions.
};

} // namespace Halvern::Config

// The rest of the SDK names these without the namespace; only the configuration itself is Config::Config.
namespace Halvern {
using Config::DiagnosticsConfig;
using Config::ServicesConfig;
using Config::ServicesFacadeConfigNode;
} // namespace Halvern
