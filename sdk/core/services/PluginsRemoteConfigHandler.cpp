#include "sdk/core/services/PluginsRemoteConfigHandler.h"

#include "sdk/core/Core.h"
#include "sdk/core/config/ConfigTools.h"
#include "sdk/core/contracts/IPluginsService.h"

namespace Halvern::Initialization {

using Handler = PluginsRemoteConfigHandler;

void PluginsRemoteHandlerConfig::Describe(base::TypeBuilder<PluginsRemoteHandlerConfig>& type) {
    type.Base<ConfigNode>().Field("coreDiffKey", &PluginsRemoteHandlerConfig::coreDiffKey);
}

void PluginsRemoteConfigHandler::Initialize(Callback<> configDownloaded) {
    using Node = PluginsRemoteHandlerConfig;
    coreDiffKey = Core::Config()->GetConfigNode<Node>(Node::DefaultConfigKey)->coreDiffKey;
    if (!coreDiffKey.empty())
        Core::InitializationSucceeded() += {this, &Handler::CoreOnInitializationSucceeded};
    configDownloaded();
}

void PluginsRemoteConfigHandler::Deinitialize(Callback<> finished) {
    Core::InitializationSucceeded() -= {this, &Handler::CoreOnInitializationSucceeded};
    if (const auto plugins = Core::Plugins()) {
        plugins->Initialized -= {this, &Handler::OnPluginsInitialized};
        plugins->Config().NewConfigDownloaded -= {this, &Handler::TryApplyPatchFromRemoteConfig};
    }
    finished();
}

void PluginsRemoteConfigHandler::CoreOnInitializationSucceeded() {
    const auto plugins = Core::Plugins();
    if (plugins && plugins->IsInitialized())
        OnPluginsInitialized();
    else if (plugins)
        plugins->Initialized += {this, &Handler::OnPluginsInitialized};
}

void PluginsRemoteConfigHandler::OnPluginsInitialized() {
    Core::Plugins()->Initialized -= {this, &Handler::OnPluginsInitialized};
    TryApplyPatchFromRemoteConfig();
    Core::Plugins()->Config().NewConfigDownloaded += {this, &Handler::TryApplyPatchFromRemoteConfig};
}

void PluginsRemoteConfigHandler::TryApplyPatchFromRemoteConfig() {
    const std::string patch = Core::Plugins()->Config().GetParameter(coreDiffKey, "");
    if (!patch.empty())
        ConfigTools::ApplyPatch(patch, true);
}

} // namespace Halvern::Initialization
