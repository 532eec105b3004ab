#pragma once

#include "sdk/core/tree/PropertyTree.h"

namespace Halvern::inline Serialization {

struct GenericObjectNodeChild {
    std::string name;
    std::string propertyGuid;
};

/// One value in the older, flat form of generic data.
struct GenericObjectNode {
    std::string propertyGuid;
    std::string path;
    std::string value; ///< JSON, or a scalar.
    std::string type;
    std::vector<GenericObjectNodeChild> children;
};

class ILegacyGenericDataProvider {
public:
    virtual ~ILegacyGenericDataProvider() = default;
    virtual std::vector<GenericObjectNode> RootGenericObjects() const = 0;
    virtual std::vector<GenericObjectNode> GenericObjects() const = 0;
};

class LegacyGenericDataConverter {
public:
    /// Gives a tree in the layout of GenericData.
    static PropertyTreePtr ConvertLegacyGenericDataToContainer(const ILegacyGenericDataProvider& provider);
};

} // namespace Halvern::inline Serialization
