#include "sdk/core/config/CoreConfigNodes.h"

#include "base/types/TypeBuilder.h"

namespace Halvern::Config {

void ServicesConfig::Describe(base::TypeBuilder<ServicesConfig>& type) {
    type.Field("assetsServiceType", &ServicesConfig::assetsServiceType)
        .Field("advertsServiceType", &ServicesConfig::advertsServiceType)
        .Field("audioServiceType", &ServicesConfig::audioServiceType)
        .Field("dataServiceType", &ServicesConfig::dataServiceType)
        .Field("localizationServiceType", &ServicesConfig::localizationServiceType)
        .Field("loggerConfiguratorServiceType", &ServicesConfig::loggerConfiguratorServiceType)
        .Field("pluginsServiceType", &ServicesConfig::pluginsServiceType)
        .Field("stateServiceType", &ServicesConfig::stateServiceType)
        .Field("storeServiceType", &ServicesConfig::storeServiceType)
        .Field("dateTimeServiceType", &ServicesConfig::dateTimeServiceType);
}

void ServicesFacadeConfigNode::Describe(base::TypeBuilder<ServicesFacadeConfigNode>& type) {
    using Node = ServicesFacadeConfigNode;
    type.Base<ConfigNode>()
        .Field("initializeCoreAutomatically", &Node::initializeCoreAutomatically)
        .Field("remoteConfigHandlerTypeName", &Node::remoteConfigHandlerTypeName)
        .Field("loadRemoteConfigOnInitializationInEditor", &Node::loadRemoteConfigOnInitializationInEditor)
        .Field("waitForRemoteConfig", &Node::waitForRemoteConfig)
        .Field("servicesConfig", &Node::servicesConfig)
        .Field("ignoredInitializationFailureTypes", &Node::ignoredInitializationFailureTypes);
}

void DiagnosticsConfig::Describe(base::TypeBuilder<DiagnosticsConfig>& type) {
    type.Base<ConfigNode>().Field("throwExceptions", &DiagnosticsConfig::throwExceptions);
}

} // namespace Halvern::Config
