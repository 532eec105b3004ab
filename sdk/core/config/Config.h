#pragma once

#include "sdk/core/config/ConfigNode.h"
#include "sdk/core/tree/PropertyTree.h"
#include "sdk/core/types/AnyObject.h"

#include <map>

namespace Halvern::Config {

/// For an object that was read from the whole configuration.
class IPropertyTreeUpdateWatcher {
public:
    virtual ~IPropertyTreeUpdateWatcher() = default;
    virtual void OwnerPropertyTreeUpdated() = 0;
};

class IContainerUpdateWatcher {
public:
    virtual ~IContainerUpdateWatcher() = default;
    virtual void OwnerContainerUpdated() = 0;
};

/// The SDK's configuration: the tree, and the typed nodes read from it. Whoever asks for a node owns it. While anyone
/// holds it, everyone gets the same object and patches update it in place. Main thread only.
class Config : public PropertyTree {
public:
    Config() = default;
    explicit Config(const PropertyTree& tree) : PropertyTree(tree) {}

    /// A node with its defaults when the key is missing or cannot be read. Patches never reach such a node.
    template <class T>
    std::shared_ptr<T> GetConfigNode(std::string_view key) {
        return GetDeserializedPropertyTree(base::TypeOf<T>(), key).template As<T>();
    }
    /// For a JsonConfigNode, whose type gives its key.
    template <std::derived_from<JsonConfigNode> T>
    std::shared_ptr<T> GetConfigNode() {
        return GetConfigNode<T>(JsonConfigNode::GetConfigKey(base::TypeOf<T>()));
    }
    template <class T>
    std::shared_ptr<T> GetDeserializedPropertyTree(std::string_view key) {
        return GetConfigNode<T>(key);
    }
    AnyObject GetDeserializedPropertyTree(const Type& type, std::string_view key);
    /// None, with an error line, when the tree cannot be read as that type.
    AnyObject DeserializePropertyTree(const PropertyTreePtr& tree, const Type& type);

    void Update(const PropertyTree& patch) override;
    /// The nodes handed out so far are no longer shared or patched.
    void ClearWeakReferences() { deserializedObjectsReferences.clear(); }

private:
    struct WeakObject {
        WeakObject() = default;
        WeakObject(const AnyObject& strong) : type(strong.type), object(strong.object) {}
        AnyObject Lock() const { return {{type, object.lock()}}; }

        const Type* type = nullptr;
        std::weak_ptr<void> object;
    };

    void OnObjectChanged() override;
    AnyObject CachedNode(const std::weak_ptr<PropertyTree>& tree) const;
    AnyObject DefaultNode(const Type& type, const std::string& key);

    std::map<std::weak_ptr<PropertyTree>, WeakObject, std::owner_less<>> deserializedObjectsReferences;
    std::map<std::string, WeakObject> defaultObjectsReferences;
};

} // namespace Halvern::Config

// The rest of the SDK names these without the namespace; only the configuration itself is Config::Config.
namespace Halvern {
using Config::IContainerUpdateWatcher;
using Config::IPropertyTreeUpdateWatcher;
} // namespace Halvern
