#include "sdk/core/config/Config.h"

#include "base/Log.h"
#include "sdk/core/config/UpdateContents.h"
#include "sdk/core/json/JsonDeserializer.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/types/ReflectionUtility.h"

namespace Halvern::Config {

AnyObject Config::GetDeserializedPropertyTree(const Type& type, std::string_view key) {
    const PropertyTreePtr tree = GetPropertyTree(key);
    const AnyObject node = tree ? DeserializePropertyTree(tree, type) : AnyObject();
    return node ? node : DefaultNode(type, std::string(key));
}

AnyObject Config::DeserializePropertyTree(const PropertyTreePtr& tree, const Type& type) {
    if (const AnyObject cached = CachedNode(tree)) {
        if (cached.type->Is(type))
            return cached;
        Log::ErrorFormat("Requested property tree as type '{0}' is incompatible with instance cache (type '{1}'). This "
                         "error might be caused because an incorrect type or property tree key was selected for "
                         "getting a deserialized property tree from Config.",
                         type.name, cached.type->name);
    }
    try {
        const AnyObject node = JsonDeserializer().DeserializeFromPropertyTree(&type, tree);
        deserializedObjectsReferences[tree] = node;
        return node;
    } catch (const std::exception& error) {
        Log::ErrorFormat("Json deserialization exception.\n{0}", error.what());
        return {};
    }
}

AnyObject Config::CachedNode(const std::weak_ptr<PropertyTree>& tree) const {
    const auto found = deserializedObjectsReferences.find(tree);
    return found != deserializedObjectsReferences.end() ? found->second.Lock() : AnyObject();
}

AnyObject Config::DefaultNode(const Type& type, const std::string& key) {
    AnyObject node = defaultObjectsReferences[key].Lock();
    if (!node) {
        Log::InfoFormat("Could not find property tree data under {0}. Defaulting values!", key);
        node = ReflectionUtility::CreateInstance(&type);
        defaultObjectsReferences[key] = node;
    }
    return node;
}

void Config::Update(const PropertyTree& patch) {
    PropertyTree::Update(patch);
    for (const auto& [key, changes] : patch.PropertyTrees()) {
        if (const AnyObject node = CachedNode(GetPropertyTree(key)))
            base::CallAndLog([&, &changes = changes] { UpdateContents(node.View(), *changes); });
    }
}

void Config::OnObjectChanged() {
    PropertyTree::OnObjectChanged();
    const AnyObject whole = CachedNode(weak_from_this());
    if (const auto watcher = whole.As<IContainerUpdateWatcher>())
        watcher->OwnerContainerUpdated();
    if (const auto watcher = whole.As<IPropertyTreeUpdateWatcher>())
        watcher->OwnerPropertyTreeUpdated();
}

} // namespace Halvern::Config
