/*
 * Holds the log filters as configuration data and offers them to the logger through
 * ILoggerOutputConfig. Settings that depend on the kind of run sit in three blocks, and the
 * overrides read the block of the current run at each call. The logger copies the answers when it
 * adds the node, so a later change to a field takes effect only after the node is removed and
 * added again.
 */
#pragma once

#include "sdk/core/config/ConfigNode.h"
#include "sdk/core/logging/LoggerContracts.h"

namespace Halvern::FilteredLoggerConfigurator {

using FilteredLogger::CategoryConfig;

struct BuildFilterSettings {
    static void Describe(base::TypeBuilder<BuildFilterSettings>& type);

    std::string outputType = "Halvern.FilteredLogger.Output.EngineLogOutput";
    Severity typeFilter = EverySeverityBit;
    bool autogenerateCategories = true;
};

struct CategoryGroup {
    static void Describe(base::TypeBuilder<CategoryGroup>& type);

    bool disableNameChanges = false;
    bool disableCategoriesChanges = false;
    std::string name = "New Group";
    std::vector<CategoryConfig> categories;
};

/// The log filters of each kind of run. Its key is its type name.
class LoggerConfiguratorConfigNode : public JsonConfigNode, public FilteredLogger::ILoggerOutputConfig {
public:
    static void Describe(base::TypeBuilder<LoggerConfiguratorConfigNode>& type);

    const BuildFilterSettings& CurrentBuildFilterSettings() const;

    std::vector<CategoryConfig> Categories() const override;
    Severity TypeFilter() const override { return CurrentBuildFilterSettings().typeFilter; }
    const Type* OutputProviderType() const override;
    // While the logger holds this node, the built-in output stays out of its list.
    bool DisableBuiltInOutput() const override { return true; }

    // Warning | Error is 2 | 4 = 6, which shares no bit with Info (1), so release runs drop
    // information lines.
    BuildFilterSettings releaseBuildFilterSettings{.typeFilter = Severity::Warning | Severity::Error,
                                                   .autogenerateCategories = false};
    BuildFilterSettings devBuildFilterSettings;
    BuildFilterSettings editorFilterSettings;
    CategoryGroup predefinedCategories{true, true, "Predefined Categories"};
    std::vector<CategoryConfig> customCategories;
    std::vector<CategoryGroup> groupedCategories;
    std::optional<std::vector<CategoryConfig>> allCategories; ///< When given, it takes the place of the three above.
};

class LoggerOutputConfig : public LoggerConfiguratorConfigNode {};

} // namespace Halvern::FilteredLoggerConfigurator
