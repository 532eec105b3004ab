#pragma once

#include "base/types/Type.h"
#include "sdk/core/json/JsonAttributes.h"

namespace Halvern::inline Serialization {

/// Writes any described value as compact JSON: fields in declaration order, a class's own before its base's.
/// One object serves one write. It does not look for cycles.
class JsonSerializer {
public:
    /// The member that names an object's class. It comes first.
    static constexpr char EncodedTypeKey[] = "core_InstanceType";
    /// The member that holds a scalar in generic data.
    static constexpr char EncodedValueKey[] = "core_InstanceValue";

    /// With a key the result is a member, `"key":value`, not a document. Fields that have an attribute of one of the
    /// ignored types are left out.
    static std::string Serialize(base::Instance value, std::string_view key = {},
                                 std::vector<std::type_index> ignoredAttributes = {});

private:
    /// Where a value stands: its field, if it has one, and the way to its owner through the generic data.
    struct Place {
        Place Below(std::string_view step) const;
        Place InsideField() const { return field ? Below(field->name) : Place{path}; }

        std::string path;
        const base::Field* field = nullptr;
    };

    void WriteKey(std::string_view key);
    void WriteSeparator();
    void WriteValue(std::string_view key, base::Instance value, const Place& place);
    void WriteScalar(base::Instance value, const base::Field* field);
    void WriteClass(base::Instance value, const Place& place);
    void WriteList(base::Instance value, const Place& place);
    void WriteArray(base::Instance value, const Place& place);
    void WriteDictionary(base::Instance value, const Place& place);

    void WriteGeneric(std::string_view key, const Type& type, const Place& place);
    void WriteGenericValue(const PropertyTree* node, const Type& type, const base::Field* field, bool needsMarker);
    void WriteGenericScalar(const PropertyTree* node, const Type& type, const base::Field* field);
    void WriteGenericObject(const PropertyTree& node, const Type& type, bool needsMarker);

    std::string out;
    IGenericDataProvider* dataProvider = nullptr;
    std::vector<std::type_index> ignoredAttributes;
};

} // namespace Halvern::inline Serialization
