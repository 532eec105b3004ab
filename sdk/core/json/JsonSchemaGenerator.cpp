#include "sdk/core/json/JsonSchemaGenerator.h"

#include "base/ProcessState.h"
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

constexpr Primitive Primitives[] = {{&typeid(std::int32_t), "int", "Int32", SchemaTypes::Integer},
                                    {&typeid(std::uint32_t), "uint", "UInt32", SchemaTypes::Integer},
                                    {&typeid(std::int64_t), "long", "Int64", SchemaTypes::Integer},
                                    {&typeid(std::uint64_t), "ulong", "UInt64", SchemaTypes::Integer},
                                    {&typeid(std::int16_t), "short", "Int16", SchemaTypes::Integer},
                                    {&typeid(std::uint16_t), "ushort", "UInt16", SchemaTypes::Integer},
                                    {&typeid(float), "float", "Float32", SchemaTypes::Decimal},
                                    {&typeid(double), "double", "Float64", SchemaTypes::Decimal},
                                    {&typeid(base::Decimal), "decimal", "Decimal", SchemaTypes::Decimal},
                                    {&typeid(bool), "bool", "Boolean", SchemaTypes::Boolean},
                                    {&typeid(std::string), "string", "String", SchemaTypes::String},
                                    {&typeid(char16_t), "char", "Character", SchemaTypes::String}};

base::ProcessState<Schema> currentSchema;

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
    SchemaFieldDefinition definition{{}, std::move(title), {&type}, field};
    // The element of a list given at the top has no field, yet it is generic when its type is abstract.
    definition.isGeneric = (field && field->attributes.Find<GenericObjectAttribute>()) || Reflection::IsAbstract(type);
    if (field)
        definition.hideInInspector = field->attributes.Find<HideInInspector>();
    if (definition.isGeneric && !Reflection::IsListOrArray(type))
        definition.possibleTypes = Reflection::GetInheritingTypes(type, {.includeBaseType = true});
    for (const Type* possible : definition.possibleTypes)
        definition.possibleTypesId.push_back(JsonSchemaGenerator::GetTypeRefForType(*possible));
    return definition;
}

std::shared_ptr<EnumSchemaTypeDefinition> DefineEnum(const Type& type) {
    auto definition = std::make_shared<EnumSchemaTypeDefinition>(FullName(type));
    std::vector<std::pair<std::string, std::int64_t>> members(type.enumerators.begin(), type.enumerators.end());
    std::ranges::stable_sort(members, {}, [](const auto& member) { return member.second; });
    for (const auto& [name, number] : members)
        definition->values[name] = std::to_string(number);
    return definition;
}

void DefineTypesOf(const SchemaFieldDefinition& field, Schema& schema);

void DefineType(const Type& type, const base::Field* field, Schema& schema) {
    const std::string typeRef = JsonSchemaGenerator::GetTypeRefForType(type);
    if (schema.types.Contains(typeRef))
        return;
    if (type.kind == Type::Kind::Handle)
        return Log::Error("UNKNOWN TYPE");

    if (const Primitive* primitive = FindPrimitive(type)) {
        schema.types[typeRef] = std::make_shared<SchemaTypeDefinition>(primitive->schemaType, FullName(type));
    } else if (type.kind == Type::Kind::Enum) {
        schema.types[typeRef] = DefineEnum(type);
    } else if (Reflection::IsListOrArray(type)) {
        const auto array = std::make_shared<ArraySchemaTypeDefinition>(FullName(type));
        array->element = DefineField("", field, Reflection::GetArrayTypeElementType(type));
        schema.types[typeRef] = array;
        DefineTypesOf(array->element, schema);
    } else {
        // It is entered before its members are looked at, so a type that refers to itself is described once.
        const auto object = std::make_shared<ComplexSchemaTypeDefinition>(FullName(type));
        schema.types[typeRef] = object;
        for (const base::Field* member : JsonUtility::GetSerializableFields(type))
            object->properties[member->name] =
                DefineField(member->name, member, Reflection::Underlying(member->type()));
        for (const auto& [name, property] : object->properties)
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
    const auto* found = types.Find(typeRef);
    return found ? found->get() : nullptr;
}

const SchemaFieldDefinition* Schema::GetFieldDefinition(const std::string& fieldName, const Type* ownerType) const {
    if (!ownerType)
        return fields.Find(fieldName);
    const SchemaTypeDefinition* owner = GetTypeDefinition(*ownerType);
    if (const auto* array = dynamic_cast<const ArraySchemaTypeDefinition*>(owner))
        return &array->element;
    if (const auto* object = dynamic_cast<const ComplexSchemaTypeDefinition*>(owner))
        return object->properties.Find(fieldName);
    return nullptr;
}

Schema JsonSchemaGenerator::Generate(const OrderedMap<std::string, const Type*>& types) {
    Schema& schema = *currentSchema = {};
    // An entry at the top stands for its type alone, even an abstract one.
    for (const auto& [name, type] : types)
        schema.fields[name] = {{GetTypeRefForType(*type)}, std::string(type->ShortName()), {type}};
    for (const auto& [name, field] : schema.fields)
        DefineTypesOf(field, schema);
    return schema;
}

std::string JsonSchemaGenerator::GetTypeRefForType(const Type& type) {
    return FindPrimitive(type) ? FindPrimitive(type)->nickname : FullName(type);
}

const std::unordered_map<std::type_index, std::string>& JsonSchemaGenerator::Nicknames() {
    static const auto nicknames = [] {
        std::unordered_map<std::type_index, std::string> names;
        for (const Primitive& primitive : Primitives)
            names.emplace(*primitive.id, primitive.nickname);
        return names;
    }();
    return nicknames;
}

const Schema& JsonSchemaGenerator::CurrentSchema() {
    return *currentSchema;
}

} // namespace Halvern::inline Serialization
