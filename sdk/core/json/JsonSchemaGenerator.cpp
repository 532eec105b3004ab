#include "sdk/core/json/JsonSchemaGenerator.h"

#include "base/math/Decimal.h"
#include "sdk/core/json/JsonAttributes.h"
#include "sdk/core/json/JsonUtility.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/types/ReflectionUtility.h"

namespace Halvern::inline Serialization {
namespace {

using Reflection = ReflectionUtility;

struct Primitive {
    const std::type_info* id;
    const char* nickname;
    const char* fullName;
    const char* schemaType;
};

constexpr Primitive Primitives[] = {
    {&typeid(std::int32_t), "int", "Int32", "integer"},        {&typeid(std::uint32_t), "uint", "UInt32", "integer"},
    {&typeid(std::int64_t), "long", "Int64", "integer"},       {&typeid(std::uint64_t), "ulong", "UInt64", "integer"},
    {&typeid(std::int16_t), "short", "Int16", "integer"},      {&typeid(std::uint16_t), "ushort", "UInt16", "integer"},
    {&typeid(float), "float", "Float32", "decimal"},           {&typeid(double), "double", "Float64", "decimal"},
    {&typeid(base::Decimal), "decimal", "Decimal", "decimal"}, {&typeid(bool), "bool", "Boolean", "boolean"},
    {&typeid(std::string), "string", "String", "string"},      {&typeid(char16_t), "char", "Character", "string"}};

const Primitive* FindPrimitive(const Type& type) {
    const auto found = std::ranges::find_if(Primitives, [&](const Primitive& each) { return type.id == *each.id; });
    return found != std::end(Primitives) ? found : nullptr;
}

std::string FullName(const Type& type) {
    if (Reflection::IsListOrArray(type)) {
        const std::string element = FullName(Reflection::GetArrayTypeElementType(type));
        return Reflection::IsArray(type) ? element + "[]" : "List<" + element + ">";
    }
    return FindPrimitive(type) ? FindPrimitive(type)->fullName : type.name;
}

SchemaFieldDefinition DefineField(std::string title, const base::Field* field, const Type& type) {
    SchemaFieldDefinition definition{std::move(title), {&type}, {}, field};
    if (field) {
        definition.hideInInspector = field->attributes.Find<HideInInspector>();
        definition.isGeneric = field->attributes.Find<GenericObjectAttribute>() || Reflection::IsAbstract(type);
    }
    if (definition.isGeneric && !Reflection::IsListOrArray(type))
        definition.possibleTypes = Reflection::GetInheritingTypes(type, {.includeBaseType = true});
    for (const Type* possible : definition.possibleTypes)
        definition.possibleTypesId.push_back(JsonSchemaGenerator::GetTypeRefForType(*possible));
    return definition;
}

void DefineValues(SchemaTypeDefinition& definition, const Type& type) {
    std::vector<std::pair<std::string, std::int64_t>> members(type.enumerators.begin(), type.enumerators.end());
    std::ranges::stable_sort(members, {}, [](const auto& member) { return member.second; });
    for (const auto& [name, number] : members)
        definition.values[name] = std::to_string(number);
    definition.type = "enum";
    definition.insertType = "integer";
}

void DefineTypesOf(const SchemaFieldDefinition& field, Schema& schema);

void DefineType(const Type& type, const base::Field* field, Schema& schema) {
    if (type.kind == Type::Kind::Handle)
        return Log::Error("UNKNOWN TYPE");
    // It is entered before its members are looked at, so a type that refers to itself is described once.
    const auto [entry, isNew] =
        schema.types.try_emplace(JsonSchemaGenerator::GetTypeRefForType(type), "object", FullName(type));
    SchemaTypeDefinition& definition = entry->second;
    if (!isNew)
        return;

    if (const Primitive* primitive = FindPrimitive(type)) {
        definition.type = primitive->schemaType;
    } else if (type.kind == Type::Kind::Enum) {
        DefineValues(definition, type);
    } else if (Reflection::IsListOrArray(type)) {
        definition.type = "array";
        definition.element = DefineField("", field, Reflection::GetArrayTypeElementType(type));
        DefineTypesOf(*definition.element, schema);
    } else {
        for (const base::Field* member : JsonUtility::GetSerializableFields(type))
            definition.properties[member->name] =
                DefineField(member->name, member, Reflection::Underlying(member->type()));
        for (const auto& [name, property] : definition.properties)
            DefineTypesOf(property, schema);
    }
}

void DefineTypesOf(const SchemaFieldDefinition& field, Schema& schema) {
    for (const Type* type : field.possibleTypes)
        DefineType(*type, field.fieldInfo, schema);
}

} // namespace

const SchemaTypeDefinition* Schema::GetTypeDefinition(const Type& type) const {
    return GetTypeDefinitionForRef(JsonSchemaGenerator::GetTypeRefForType(type));
}

const SchemaTypeDefinition* Schema::GetTypeDefinitionForRef(const std::string& typeRef) const {
    const auto found = types.find(typeRef);
    return found != types.end() ? &found->second : nullptr;
}

const SchemaFieldDefinition* Schema::GetFieldDefinition(const std::string& fieldName, const Type* ownerType) const {
    if (!ownerType)
        return fields.Find(fieldName);
    const SchemaTypeDefinition* owner = GetTypeDefinition(*ownerType);
    if (!owner)
        return nullptr;
    return owner->element ? &*owner->element : owner->properties.Find(fieldName);
}

Schema JsonSchemaGenerator::Generate(const OrderedMap<std::string, const Type*>& types) {
    Schema schema;
    for (const auto& [name, type] : types) {
        schema.fields[name] = DefineField(std::string(type->ShortName()), nullptr, *type);
        DefineType(*type, nullptr, schema);
    }
    return schema;
}

std::string JsonSchemaGenerator::GetTypeRefForType(const Type& type) {
    return FindPrimitive(type) ? FindPrimitive(type)->nickname : FullName(type);
}

} // namespace Halvern::inline Serialization
