#pragma once

#include "base/types/Type.h"
#include "sdk/core/json/JsonAttributes.h"
#include "sdk/core/tree/PropertyTree.h"

namespace Halvern::inline Serialization {

/// Where a field's value is kept when its node is stored as an asset.
enum class SerializationSupport { Engine, CoreGeneric, None };

/// The side tree for values that an asset cannot hold, such as those of interface type. It has a sub-tree for each
/// field, list index and dictionary key. An object names its class in "core_InstanceType", and a scalar is the text
/// "core_InstanceValue".
class GenericData {
public:
    static SerializationSupport GetSerializationSupportForField(const base::Field& field);
    static bool IsEngineSerializable(const Type& type);
    static std::vector<const base::Field*> GetCorePropertySourceFieldsForType(const Type& type);

    /// Stores the object's generic values in the parent, or in the provider's own tree when there is none.
    static void FillGenericDataForObject(IGenericDataProvider& provider, base::Instance object,
                                         PropertyTree* parent = nullptr);

    /// The node at a "/"-separated path, or null.
    static PropertyTreePtr Find(PropertyTreePtr root, std::string_view path);
    static PropertyTreePtr FindOrCreate(PropertyTreePtr root, std::string_view path);
};

} // namespace Halvern::inline Serialization
