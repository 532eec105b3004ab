/*
 * Appends generic values to the JSON text by walking a property tree and the declared type side by
 * side. WriteGeneric finds the node for a place and hands it to WriteGenericValue, which chooses
 * the scalar, dictionary, list or object form and calls itself for nested values. Scalars take
 * their text from the node's EncodedValueKey property, objects their actual type from
 * EncodedTypeKey. Whether an object needs a type marker is decided on the way down and passed
 * along.
 */
#include "sdk/core/json/JsonSerializer.h"

#include "sdk/core/json/JsonScalars.h"
#include "sdk/core/json/JsonUtility.h"
#include "sdk/core/tree/PropertyTree.h"
#include "sdk/core/types/ReflectionUtility.h"

#include <fmt/format.h>

// Writes values that are not in their fields but in the root object's generic data; see GenericData.h for its layout.
namespace Halvern::inline Serialization {
namespace {

std::string TextOf(const PropertyTree* node, const char* key) {
    const PropertyPtr property = node ? node->GetProperty(key) : nullptr;
    return property ? property->Value() : "";
}

} // namespace

void JsonSerializer::WriteGeneric(std::string_view key, const Type& type, const Place& place) {
    WriteKey(key);
    const PropertyTreePtr node = dataProvider->GetGenericData(place.InsideField().path);
    // A scalar type is read from the node only if its field has GenericObjectAttribute; otherwise
    // it gives null, whatever the node holds.
    if (place.field->attributes.Find<GenericObjectAttribute>() || !JsonScalars::IsScalar(type))
        WriteGenericValue(node.get(), type, place.field, true);
    else
        out += "null";
}

void JsonSerializer::WriteGenericValue(const PropertyTree* node, const Type& type, const base::Field* field,
                                       bool needsMarker) {
    // Scalars come before the null check, because a scalar without a node still gets a default
    // such as 0 or false.
    if (JsonScalars::IsScalar(type))
        return WriteGenericScalar(node, type, field);
    if (!node) {
        out += "null";
    } else if (ReflectionUtility::IsDictionary(type)) {
        const Type& element = ReflectionUtility::Underlying(type.element());
        out += '{';
        for (const auto& [key, entry] : node->PropertyTrees()) {
            WriteSeparator();
            WriteKey(key);
            // No field is passed, since its attributes describe the dictionary and not the entry;
            // an abstract element type therefore has to ask for the marker here.
            WriteGenericValue(entry.get(), element, nullptr, ReflectionUtility::IsAbstract(element));
        }
        out += '}';
    } else if (ReflectionUtility::IsListOrArray(type)) {
        out += '[';
        for (std::size_t i = 0; i < node->PropertyTrees().size(); ++i) {
            WriteSeparator();
            // Elements are looked up by index as key, "0", "1" and so on, so their order in the
            // tree does not matter. The field goes along so that WantsTypeMarker can see its
            // attributes and element type.
            WriteGenericValue(node->GetPropertyTree(std::to_string(i)).get(),
                              ReflectionUtility::GetArrayTypeElementType(type), field, false);
        }
        out += ']';
    } else {
        WriteGenericObject(*node, type, needsMarker || JsonUtility::WantsTypeMarker(type, field));
    }
}

void JsonSerializer::WriteGenericScalar(const PropertyTree* node, const Type& type, const base::Field* field) {
    const std::string text = TextOf(node, EncodedValueKey);
    if (type.kind == Type::Kind::Enum) {
        // Empty text counts as number 0; any other text has to parse.
        const std::optional<int> number = text.empty() ? 0 : JsonScalars::ParseEnum(type, text);
        if (!number)
            throw base::ArgumentError(fmt::format("'{}' is not a member of {}.", text, type.name));
        const bool asString = type.attributes.Find<SerializeToJsonAsString>() ||
                              (field && field->attributes.Find<SerializeToJsonAsString>());
        out += asString ? JsonUtility::Quote(JsonScalars::EnumName(type, *number)) : std::to_string(*number);
    } else if (type.id == typeid(char16_t)) {
        out += JsonUtility::Quote(text.empty() ? "0" : text);
    } else if (JsonScalars::IsBare(type)) {
        out += !text.empty() ? text : type.id == typeid(bool) ? "false" : "0";
    } else {
        out += JsonUtility::Quote(text);
    }
}

void JsonSerializer::WriteGenericObject(const PropertyTree& node, const Type& type, bool needsMarker) {
    const std::string typeName = TextOf(&node, EncodedTypeKey);
    const Type* actual = typeName.empty() ? &type : ReflectionUtility::GetTypeIncludingFormerNames(typeName);
    // An object that needs a marker but has no stored type name becomes null, as does one whose
    // name cannot be resolved.
    if (!actual || (needsMarker && typeName.empty())) {
        out += "null";
        return;
    }

    out += '{';
    if (needsMarker) {
        WriteKey(EncodedTypeKey);
        out += JsonUtility::Quote(typeName);
    }
    for (const base::Field* field : JsonUtility::GetSerializableFields(*actual, ignoredAttributes)) {
        if (const PropertyTreePtr member = node.GetPropertyTree(field->name)) {
            WriteSeparator();
            WriteKey(JsonUtility::MemberName(*field));
            WriteGenericValue(member.get(), ReflectionUtility::Underlying(field->type()), field, false);
        }
    }
    out += '}';
}

} // namespace Halvern::inline Serialization
