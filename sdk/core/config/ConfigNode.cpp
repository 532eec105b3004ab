#include "sdk/core/config/ConfigNode.h"

#include "sdk/core/types/ReflectionUtility.h"
#include "sdk/core/types/TypeAttributes.h"

namespace Halvern::Config {

void PatchableNode::Describe(base::TypeBuilder<PatchableNode>& type) {
    type.Implements<IExternalUpdateController>().Implements<IExternalUpdateNotifier>();
}

void PatchableNode::NotifyUpdatedExternally() {
    OnContentExternallyUpdated();
    UpdatedExternally();
}

void JsonConfigNode::Describe(base::TypeBuilder<JsonConfigNode>& type) {
    type.Base<PatchableNode>();
}

std::string JsonConfigNode::GetConfigKey(const Type& type) {
    return ReflectionUtility::QualifiedName(type);
}

void GoogleSheetsCache::Describe(base::TypeBuilder<GoogleSheetsCache>& type) {
    type.Attribute(ValueTypeAttribute{})
        .Field("url", &GoogleSheetsCache::url)
        .Field("sheetsNames", &GoogleSheetsCache::sheetsNames)
        .Field("sheetsGuids", &GoogleSheetsCache::sheetsGuids)
        .Field("preferredSheet", &GoogleSheetsCache::preferredSheet);
}

std::string GoogleSheetsCache::PreferredSheetGuid() const {
    const std::size_t index = std::ranges::find(sheetsNames, preferredSheet) - sheetsNames.begin();
    return index < sheetsNames.size() && index < sheetsGuids.size() ? sheetsGuids[index] : "";
}

void ConfigNode::Describe(base::TypeBuilder<ConfigNode>& type) {
    type.Base<PatchableNode>()
        .Implements<IDeserializationCallback>()
        .Field("useThisConfig", &ConfigNode::useThisConfig, DontSerializeToConfig{})
        .Field("isUpToDateWithConfig", &ConfigNode::isUpToDateWithConfig, DontSerializeToConfig{})
        .Field("googleSheetsCache", &ConfigNode::googleSheetsCache, DontSerializeToConfig{});
}

} // namespace Halvern::Config
