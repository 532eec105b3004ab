/*
 * Rebuilds the flat records of older generic data as the nested property tree that the generic
 * part of JsonSerializer reads. The records are indexed by guid; Convert then starts at each root,
 * with its path as the name, and follows the children's guids down. A record with children becomes
 * a node with nodes below it, and one with just a value becomes parsed JSON or, if parsing fails,
 * a single encoded value.
 */
#include "sdk/core/json/LegacyGenericDataConverter.h"

#include "sdk/core/json/GenericData.h"
#include "sdk/core/json/JsonParser.h"
#include "sdk/core/json/JsonSerializer.h"

#include <map>

namespace Halvern::inline Serialization {
namespace {

constexpr std::string_view TypeName = "type";

PropertyTreePtr WithScalarsAsNodes(const PropertyTree& json) {
    const auto node = std::make_shared<PropertyTree>();
    for (const auto& [key, child] : json.PropertyTrees())
        node->AddPropertyTree(key, WithScalarsAsNodes(*child));
    for (const auto& [key, property] : json.Properties()) {
        // From {"type":"T","x":5} the type stays a property of the node, while x becomes a child
        // node with 5 under EncodedValueKey, where WriteGenericScalar looks for it.
        if (key == TypeName)
            node->AddProperty(key, property);
        else
            node->AddPropertyTree(key)->AddProperty(JsonSerializer::EncodedValueKey, property->Value());
    }
    return node;
}

PropertyTreePtr NodeFor(const GenericObjectNode& record, const std::string& name, const PropertyTreePtr& parent) {
    PropertyTreePtr node = GenericData::FindOrCreate(parent, name);
    if (!record.type.empty())
        node->AddOrUpdateProperty(JsonSerializer::EncodedTypeKey, record.type);
    return node;
}

void Convert(const GenericObjectNode& record, const std::string& name, const PropertyTreePtr& parent,
             const std::map<std::string, GenericObjectNode>& records) {
    if (name == TypeName)
        return;
    // Children take precedence over a value. A record with neither leaves no node, even if it has
    // a type.
    if (!record.children.empty()) {
        const PropertyTreePtr node = NodeFor(record, name, parent);
        for (std::size_t i = 0; i < record.children.size(); ++i) {
            const GenericObjectNodeChild& child = record.children[i];
            // An unnamed child gets its index as name, which is how WriteGenericValue finds list
            // elements. Its guid has to be among the records, or at throws.
            Convert(records.at(child.propertyGuid), child.name.empty() ? std::to_string(i) : child.name, node, records);
        }
    } else if (!record.value.empty()) {
        try {
            // Parsing finishes before the node is added, so a failure leaves nothing in the parent
            // for the handler to undo.
            parent->AddPropertyTree(name, WithScalarsAsNodes(*JsonParser::ParseJsonToPropertyTree(record.value)));
        } catch (const base::Error&) {
            NodeFor(record, name, parent)->AddOrUpdateProperty(JsonSerializer::EncodedValueKey, record.value);
        }
    }
}

} // namespace

PropertyTreePtr
LegacyGenericDataConverter::ConvertLegacyGenericDataToContainer(const ILegacyGenericDataProvider& provider) {
    std::map<std::string, GenericObjectNode> records;
    for (const GenericObjectNode& record : provider.GenericObjects())
        records[record.propertyGuid] = record;

    const auto result = std::make_shared<PropertyTree>();
    for (const GenericObjectNode& root : provider.RootGenericObjects())
        Convert(root, root.path, result, records);
    return result;
}

} // namespace Halvern::inline Serialization
