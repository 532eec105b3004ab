#pragma once

#include "base/types/Type.h"
#include "sdk/core/Vocabulary.h"

#include <map>

namespace Halvern::inline Serialization {

struct SchemaFieldDefinition {
    std::string title;
    std::vector<const Type*> possibleTypes;
    std::vector<std::string> possibleTypesId; ///< Their references, in the same order.
    const base::Field* fieldInfo = nullptr;   ///< Null at the top.
    bool hideInInspector = false;
    bool isGeneric = false; ///< It may hold any of several classes.
};

struct SchemaTypeDefinition {
    std::string type; ///< "object", "array", "enum", "string", "decimal", "boolean" or "integer".
    std::string assemblyType;

    std::optional<SchemaFieldDefinition> element;              ///< Of an array.
    OrderedMap<std::string, SchemaFieldDefinition> properties; ///< Of an object.
    OrderedMap<std::string, std::string> values;               ///< Of an enumeration, by ascending number.
    std::string insertType;                                    ///< Of an enumeration.
};

struct Schema {
    const SchemaTypeDefinition* GetTypeDefinition(const Type& type) const;
    const SchemaTypeDefinition* GetTypeDefinitionForRef(const std::string& typeRef) const;
    /// Without an owner, the top field of that name; for an array, its element whatever the name.
    const SchemaFieldDefinition* GetFieldDefinition(const std::string& fieldName, const Type* ownerType) const;

    OrderedMap<std::string, SchemaFieldDefinition> fields;
    std::map<std::string, SchemaTypeDefinition> types; ///< By reference.
};

/// Describes everything that the JSON of some types can contain, for tools that edit the configuration.
class JsonSchemaGenerator {
public:
    static Schema Generate(const Type& type) { return Generate({{type.name, &type}}); }
    static Schema Generate(const OrderedMap<std::string, const Type*>& types);
    static std::string GetTypeRefForType(const Type& type);
};

} // namespace Halvern::inline Serialization
