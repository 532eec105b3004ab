#pragma once

#include "sdk/core/Vocabulary.h"

// Markers for described fields and types, and the hooks that the JSON library calls. A class names the hooks it has in
// its Describe. Every described field is written and read unless a marker says otherwise:
//
//     type.Field("appId", &App::appId, SerializeToJsonAs{"app_id"}).Field("cache", &App::cache, DontSerializeToJson{});
namespace Halvern {
class PropertyTree;

/// The field's value is written from the generic data of the root object.
struct GenericObjectAttribute {};
} // namespace Halvern

namespace Halvern::inline Serialization {

/// The field is internal state: left out unless it also has SerializeToJson. Patches still reach it.
struct NotSerialized {};
struct SerializeToJson {};
struct DontSerializeToJson {};

struct SerializeToJsonAs {
    std::string alias;
};

/// On a field or an enumeration: in quotes, and enumerations by name.
struct SerializeToJsonAsString {};
/// On a class that derives from a list: written as an object of its fields rather than as a list of its elements.
struct SerializeToJsonDirectly {};
/// On a field or a type: always write which class the object is of.
struct EncodeInstanceTypeToJson {};
/// Tells configuration tools not to show the field.
struct HideInInspector {};

class IDeserializationCallback {
public:
    virtual ~IDeserializationCallback() = default;
    /// After the fields are filled.
    virtual void OnDeserialization() = 0;
};

/// Takes the place of the walk over the fields.
class ICustomJsonSerialization {
public:
    virtual ~ICustomJsonSerialization() = default;
    virtual std::shared_ptr<PropertyTree> Serialize() const = 0;
    virtual void Deserialize(const std::shared_ptr<PropertyTree>& tree) = 0;
};

/// An object that keeps some of its values in a side tree; see GenericData.h.
class IGenericDataProvider {
public:
    virtual ~IGenericDataProvider() = default;
    virtual std::shared_ptr<PropertyTree> GenericData() = 0;
    virtual void MarkDirty() = 0;
    virtual void UpdateIfDirty() = 0;
    /// Null when a step of the path is missing.
    virtual std::shared_ptr<PropertyTree> GetGenericData(std::string_view path) = 0;
    virtual std::shared_ptr<PropertyTree> GetOrCreateGenericData(std::string_view path) = 0;
};

} // namespace Halvern::inline Serialization
