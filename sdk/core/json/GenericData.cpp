/*
 * Writes those parts of an object that need generic storage into a property tree, and finds nodes
 * in such a tree by path. Reflection supplies the fields, and GetSerializationSupportForField
 * decides which of them take part. Fill walks down the declared types and writes no values itself.
 * Where a value's class has to be recorded with it, Fill hands over to Store, which writes
 * everything below that point.
 */
#include "sdk/core/json/GenericData.h"

#include "base/text/Text.h"
#include "sdk/core/json/JsonScalars.h"
#include "sdk/core/json/JsonSerializer.h"
#include "sdk/core/json/JsonUtility.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/types/ReflectionUtility.h"
#include "sdk/core/types/TypeAttributes.h"

namespace Halvern::inline Serialization {
namespace {

using Reflection = ReflectionUtility;

bool IsBasic(const Type& type) {
    if (type.kind != Type::Kind::Class)
        return !Reflection::IsListOrArray(type) && !Reflection::IsDictionary(type);
    // The declared type alone does not settle what an AnyObject or an abstract class holds, so
    // neither counts as basic.
    return type.id != typeid(AnyObject) && !Reflection::IsAbstract(type) && !type.attributes.Find<GenericAttribute>();
}

bool IsSourceField(const base::Field& field) {
    return JsonUtility::IsSerializable(field) &&
           GenericData::GetSerializationSupportForField(field) != SerializationSupport::None;
}

/// Gives each source field a sub-tree, and visits those that hold a value.
void ForEachSourceField(base::Instance object, PropertyTree& parent,
                        const std::function<void(const base::Field&, base::Instance, PropertyTree&)>& visit) {
    object.type->ForEachField(object.address, [&](const base::Field& field, base::Instance held) {
        const PropertyTreePtr node = IsSourceField(field) ? parent.AddPropertyTree(field.name) : nullptr;
        if (const base::Instance value = Reflection::Underlying(held); node && value)
            visit(field, value, *node);
    });
}

void ForEachElement(base::Instance container, PropertyTree& parent,
                    const std::function<void(base::Instance, PropertyTree&)>& visit) {
    int index = 0;
    container.type->forEach(container.address, [&](std::string_view key, base::Instance held) {
        const bool keyed = Reflection::IsDictionary(*container.type);
        // The index advances before the null test, so positions are kept: in a list of a, null, c
        // the last is still "2", and "1" stays without content.
        const PropertyTreePtr node = parent.AddPropertyTree(keyed ? std::string(key) : std::to_string(index++));
        if (const base::Instance value = Reflection::Underlying(held); node && value)
            visit(value, *node);
        else
            Log::Warning("Array element is null");
    });
}

// Has three cases: a scalar becomes text, a container gets a child for each element, and any other
// object gets its type name and its fields.
void Store(base::Instance value, PropertyTree& node) {
    if (JsonScalars::IsScalar(*value.type)) {
        node.AddProperty(JsonSerializer::EncodedValueKey, JsonScalars::ToText(value));
    } else if (value.type->forEach) {
        ForEachElement(value, node, Store);
    } else {
        // The writer gives null for an object whose class it is not told.
        node.AddProperty(JsonSerializer::EncodedTypeKey, Reflection::QualifiedName(*value.type));
        // Recurses into Store and not Fill, so nested objects carry their type names as well.
        ForEachSourceField(value, node,
                           [](auto&, base::Instance member, PropertyTree& child) { Store(member, child); });
    }
}

void Fill(base::Instance object, PropertyTree& parent) {
    ForEachSourceField(object, parent, [](const base::Field& field, base::Instance value, PropertyTree& node) {
        const Type& declared = Reflection::Underlying(field.type());
        const bool isList = Reflection::IsListOrArray(declared);
        // An abstract type does not say which class to create, so the value goes to Store. A list
        // is judged by its element type: a list of an abstract class is stored whole, while a list
        // of a concrete class is only searched for deeper fields that need storing.
        if (field.attributes.Find<GenericObjectAttribute>() ||
            Reflection::IsAbstract(isList ? Reflection::GetArrayTypeElementType(declared) : declared))
            Store(value, node);
        else if (isList)
            ForEachElement(value, node, Fill);
        else
            Fill(value, node);
    });
}

} // namespace

SerializationSupport GenericData::GetSerializationSupportForField(const base::Field& field) {
    const Type& type = Reflection::Underlying(field.type());
    if (IsEngineSerializable(type))
        return SerializationSupport::Engine;
    // Reached only by types that failed the engine test. It looks at the field's own type and not
    // at a list's elements; what passes, such as an abstract class, is CoreGeneric.
    if (type.id == typeid(AnyObject) || type.attributes.Find<GenericAttribute>())
        return SerializationSupport::None;
    return SerializationSupport::CoreGeneric;
}

bool GenericData::IsEngineSerializable(const Type& type) {
    // Unwraps one level only. A list of int is judged as int and passes, but a list of lists of
    // int is judged as a list of int and fails.
    return IsBasic(Reflection::IsListOrArray(type) ? Reflection::GetArrayTypeElementType(type) : type);
}

std::vector<const base::Field*> GenericData::GetCorePropertySourceFieldsForType(const Type& type) {
    std::vector<const base::Field*> fields = Reflection::GetAllFieldsForType(type);
    // The same test that Fill applies, so these are the fields that get sub-trees.
    std::erase_if(fields, [](const base::Field* field) { return !IsSourceField(*field); });
    return fields;
}

void GenericData::FillGenericDataForObject(IGenericDataProvider& provider, base::Instance object,
                                           PropertyTree* parent) {
    // A given parent takes precedence. Without one the provider's own tree is used, which must
    // then exist.
    Fill(object, parent ? *parent : *provider.GenericData());
}

PropertyTreePtr GenericData::Find(PropertyTreePtr root, std::string_view path) {
    // A missing step makes the root null, and the remaining steps leave it so. A null root is
    // therefore accepted and gives null.
    for (const std::string& step : base::Split(path, '/'))
        root = root ? root->GetPropertyTree(step) : nullptr;
    return root;
}

PropertyTreePtr GenericData::FindOrCreate(PropertyTreePtr root, std::string_view path) {
    for (const std::string& step : base::Split(path, '/')) {
        if (!root)
            break;
        const PropertyTreePtr child = root->GetPropertyTree(step);
        // Only missing steps are added: for "a/b" in a tree that has "a", just "b" is created. If
        // a node cannot be added, the loop stops and the result is null.
        root = child ? child : root->AddPropertyTree(step);
    }
    return root;
}

} // namespace Halvern::inline Serialization
