#pragma once

#include "base/types/Type.h"
#include "sdk/core/Vocabulary.h"

#include <typeindex>
#include <unordered_map>

namespace Halvern::inline Serialization {

/// The words of SchemaTypeDefinition::type.
struct SchemaTypes {
    static constexpr char Object[] = "object";
    static constexpr char Array[] = "array";
    static constexpr char Enum[] = "enum";
    static constexpr char String[] = "string";
    static constexpr char Decimal[] = "decimal";
    static constexpr char Boolean[] = "boolean";
    static constexpr char Integer[] = "integer";
};

struct SchemaFieldDefinition {
    std::vector<std::string> possibleTypesId; ///< The references of possibleTypes, in the same order.
    std::string title;
    std::vector<const Type*> possibleTypes;
    const base::Field* fieldInfo = nullptr; ///< Null at the top.
    bool hideInInspector = false;
    bool isGeneric = false; ///< It may hold any of several classes.
};

/// A scalar; the other kinds derive from it.
struct SchemaTypeDefinition {
    SchemaTypeDefinition(std::string type, std::string assemblyType)
        : type(std::move(type)), assemblyType(std::move(assemblyType)) {}
    virtual ~SchemaTypeDefinition() = default;

    std::string type;         ///< One of SchemaTypes.
    std::string assemblyType; ///< The described type's full name.
};

struct ArraySchemaTypeDefinition : SchemaTypeDefinition {
    explicit ArraySchemaTypeDefinition(std::string assemblyType)
        : SchemaTypeDefinition(SchemaTypes::Array, std::move(assemblyType)) {}

    SchemaFieldDefinition element;
};

struct ComplexSchemaTypeDefinition : SchemaTypeDefinition {
    explicit ComplexSchemaTypeDefinition(std::string assemblyType)
        : SchemaTypeDefinition(SchemaTypes::Object, std::move(assemblyType)) {}

    OrderedMap<std::string, SchemaFieldDefinition> properties; ///< By field name.
};

struct EnumSchemaTypeDefinition : SchemaTypeDefinition {
    explicit EnumSchemaTypeDefinition(std::string assemblyType)
        : SchemaTypeDefinition(SchemaTypes::Enum, std::move(assemblyType)) {}

    std::string insertType = SchemaTypes::Integer; ///< What a tool writes into the field: the member's number.
    OrderedMap<std::string, std::string> values;   ///< Member names to decimal numbers, by ascending number.
};

struct Schema {
    const SchemaTypeDefinition* GetTypeDefinition(const Type& type) const;
    const SchemaTypeDefinition* GetTypeDefinitionForRef(const std::string& typeRef) const;
    /// Without an owner, the top field of that name; for an array, its element whatever the name.
    const SchemaFieldDefinition* GetFieldDefinition(const std::string& fieldName, const Type* ownerType) const;

    OrderedMap<std::string, SchemaFieldDefinition> fields;
    OrderedMap<std::string, std::shared_ptr<SchemaTypeDefinition>> types; ///< By reference.
};

/// Describes everything that the JSON of some types can contain, for tools that edit the configuration. One
/// generation runs at a time.
class JsonSchemaGenerator {
public:
    static Schema Generate(const Type& type) { return Generate({{type.name, &type}}); }
    static Schema Generate(const OrderedMap<std::string, const Type*>& types);
    static std::string GetTypeRefForType(const Type& type);

    /// The short names of the scalars that have one.
    static const std::unordered_map<std::type_index, std::string>& Nicknames();
    /// The schema that the running generation fills, and after it the last one generated.
    static const Schema& CurrentSchema();
};

} // namespace Halvern::inline Serialization
