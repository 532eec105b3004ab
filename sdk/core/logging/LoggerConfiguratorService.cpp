/*
 * Keeps one configuration node that the loader fills and the service hands out. Load must run
 * first: until then, and in the editor, the service returns null and the loader asks for no
 * derived categories.
 */
#include "sdk/core/logging/LoggerConfiguratorService.h"

#include "base/ProcessState.h"
#include "platform/Device.h"
#include "sdk/core/config/Config.h"
#include "sdk/core/config/ConfigTools.h"
#include "sdk/core/logging/LoggerConfiguratorConfigNode.h"

namespace Halvern::FilteredLoggerConfigurator {
namespace {

base::ProcessState<std::shared_ptr<LoggerConfiguratorConfigNode>> configNode;

} // namespace

bool LoggerConfiguratorOutputLoader::AutogenerateCategories() const {
    return *configNode && (*configNode)->CurrentBuildFilterSettings().autogenerateCategories;
}

FilteredLogger::OutputConfigPtr LoggerConfiguratorOutputLoader::Load() {
    if (platform::Device::Current().runKind == platform::RunKind::Editor)
        return nullptr;
    auto& node = *configNode;
    // Drops the subscription to the old node before replacing it, so that repeated loads do not
    // leave several behind.
    if (node)
        node->UpdatedExternally -= {this, &LoggerConfiguratorOutputLoader::OnNodeUpdated};
    node = ConfigTools::LoadConfig()->GetConfigNode<LoggerConfiguratorConfigNode>();
    node->UpdatedExternally += {this, &LoggerConfiguratorOutputLoader::OnNodeUpdated};
    return node;
}

void LoggerConfiguratorOutputLoader::OnNodeUpdated() {
    // The node is changed in place, so it is both the new and the old configuration; the logger
    // removes it and reads it afresh.
    LoggerOutputConfigChangedFrom(*configNode, *configNode);
}

FilteredLogger::OutputConfigPtr LoggerConfiguratorService::LoggerOutputConfig() const {
    return *configNode;
}

} // namespace Halvern::FilteredLoggerConfigurator
