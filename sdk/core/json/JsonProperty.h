#pragma once

#include "sdk/core/tree/PropertyTree.h"

namespace Halvern::inline Serialization {

enum class JsonObjectType { String, Object, Number, Boolean, Array, Null };

/// A leaf that remembers how it stood in JSON. The text is kept as found: 1.50 stays 1.50.
class JsonProperty : public Property {
public:
    explicit JsonProperty(std::string value, JsonObjectType objectType = JsonObjectType::String)
        : Property(std::move(value)), objectType(objectType) {}

    /// Any other property counts as a string.
    static JsonObjectType TypeOf(const Property& property) {
        const auto* json = dynamic_cast<const JsonProperty*>(&property);
        return json ? json->objectType : JsonObjectType::String;
    }

    JsonObjectType ObjectType() const { return objectType; }
    bool EnquoteValue() const { return objectType == JsonObjectType::String; }

private:
    JsonObjectType objectType;
};

} // namespace Halvern::inline Serialization
