#pragma once

#include "sdk/core/config/ConfigNode.h"

namespace Halvern::Config {

/// A node that keeps generic data beside its fields, stored as JSON text.
class SerializedConfigNode : public ConfigNode, public IGenericDataProvider {
public:
    static void Describe(base::TypeBuilder<SerializedConfigNode>& type);

    std::shared_ptr<PropertyTree> GenericData() override;
    std::shared_ptr<PropertyTree> GetGenericData(std::string_view path) override;
    std::shared_ptr<PropertyTree> GetOrCreateGenericData(std::string_view path) override;
    void MarkDirty() override;
    void UpdateIfDirty() override;
    void OnWillSerialize() override { UpdateIfDirty(); }

    std::string serializedGenericData;

private:
    std::shared_ptr<PropertyTree> genericData;
    bool isDirty = false;
};

} // namespace Halvern::Config

// The rest of the SDK names these without the namespace; only the configuration itself is Config::Config.
namespace Halvern {
using Config::SerializedConfigNode;
} // namespace Halvern
