#include "sdk/core/config/SerializedConfigNode.h"

#include "base/types/TypeBuilder.h"
#include "sdk/core/json/GenericData.h"
#include "sdk/core/json/JsonParser.h"

namespace Halvern::Config {

void SerializedConfigNode::Describe(base::TypeBuilder<SerializedConfigNode>& type) {
    type.Base<ConfigNode>().Implements<IGenericDataProvider>().Field(
        "serializedGenericData", &SerializedConfigNode::serializedGenericData, DontSerializeToConfig{});
}

PropertyTreePtr SerializedConfigNode::GenericData() {
    if (!genericData)
        genericData = JsonParser::ParseJsonToPropertyTree(serializedGenericData);
    return genericData;
}

PropertyTreePtr SerializedConfigNode::GetGenericData(std::string_view path) {
    return Serialization::GenericData::Find(GenericData(), path);
}

PropertyTreePtr SerializedConfigNode::GetOrCreateGenericData(std::string_view path) {
    return Serialization::GenericData::FindOrCreate(GenericData(), path);
}

void SerializedConfigNode::MarkDirty() {
    isDirty = true;
    isUpToDateWithConfig = false;
}

void SerializedConfigNode::UpdateIfDirty() {
    if (std::exchange(isDirty, false))
        serializedGenericData = JsonParser::GetJsonFromPropertyTree(*GenericData());
}

} // namespace Halvern::Config
