/*
 * Turns the configured log filters into the answers the logger asks of an output configuration.
 * The kind of run selects one of three settings blocks, which gives the severity filter and the
 * output class, while the category rules are the same for every kind of run. The Describe
 * functions tie members to the names they have in the configuration.
 */
#include "sdk/core/logging/LoggerConfiguratorConfigNode.h"

#include "platform/Device.h"
#include "sdk/core/types/ReflectionUtility.h"

namespace Halvern::FilteredLoggerConfigurator {

void BuildFilterSettings::Describe(base::TypeBuilder<BuildFilterSettings>& type) {
    type.Field("outputType", &BuildFilterSettings::outputType)
        .Field("typeFilter", &BuildFilterSettings::typeFilter)
        .Field("autogenerateCategories", &BuildFilterSettings::autogenerateCategories);
}

void CategoryGroup::Describe(base::TypeBuilder<CategoryGroup>& type) {
    type.Field("disableNameChanges", &CategoryGroup::disableNameChanges)
        .Field("disableCategoriesChanges", &CategoryGroup::disableCategoriesChanges)
        .Field("name", &CategoryGroup::name)
        .Field("categories", &CategoryGroup::categories);
}

void LoggerConfiguratorConfigNode::Describe(base::TypeBuilder<LoggerConfiguratorConfigNode>& type) {
    using Node = LoggerConfiguratorConfigNode;
    type.Base<JsonConfigNode>()
        .Field("releaseBuildFilterSettings", &Node::releaseBuildFilterSettings)
        .Field("devBuildFilterSettings", &Node::devBuildFilterSettings)
        .Field("editorFilterSettings", &Node::editorFilterSettings)
        .Field("predefinedCategories", &Node::predefinedCategories)
        .Field("customCategories", &Node::customCategories)
        .Field("groupedCategories", &Node::groupedCategories)
        .Field("allCategories", &Node::allCategories);
}

const BuildFilterSettings& LoggerConfiguratorConfigNode::CurrentBuildFilterSettings() const {
    switch (platform::Device::Current().runKind) {
    case platform::RunKind::Development:
        return devBuildFilterSettings;
    case platform::RunKind::Editor:
        return editorFilterSettings;
    // Any run that is neither development nor editor gets the release filter.
    default:
        return releaseBuildFilterSettings;
    }
}

std::vector<CategoryConfig> LoggerConfiguratorConfigNode::Categories() const {
    // A list that is present but empty still counts, and leaves no rules at all.
    if (allCategories)
        return *allCategories;
    // The order matters when a category appears twice: the logger keeps the first of equal names,
    // so a predefined rule beats a custom one, and a custom one beats a grouped one.
    std::vector<CategoryConfig> rules = predefinedCategories.categories;
    rules.insert(rules.end(), customCategories.begin(), customCategories.end());
    for (const CategoryGroup& group : groupedCategories)
        rules.insert(rules.end(), group.categories.begin(), group.categories.end());
    return rules;
}

const Type* LoggerConfiguratorConfigNode::OutputProviderType() const {
    return ReflectionUtility::GetTypeIncludingFormerNames(CurrentBuildFilterSettings().outputType);
}

} // namespace Halvern::FilteredLoggerConfigurator
