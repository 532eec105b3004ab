#pragma once

#include "sdk/core/tree/SmartProperty.h"

#include <unordered_map>

namespace Halvern {

class PropertyTree;

/// A leaf. Numbers, booleans and null are held as their JSON text.
using Property = SmartProperty<std::string>;
using PropertyPtr = std::shared_ptr<Property>;
using PropertyTreePtr = std::shared_ptr<PropertyTree>;

/// The children of one level in insertion order. It is indexed because servers decide how many there are.
template <class T>
class TreeChildren {
public:
    std::shared_ptr<T> Find(std::string_view key) const {
        const auto found = index.find(std::string(key));
        return found != index.end() ? entries[found->second].second : nullptr;
    }
    void Add(const std::string& key, std::shared_ptr<T> child) {
        index[key] = entries.size();
        entries.emplace_back(key, std::move(child));
    }
    bool Remove(const std::string& key) {
        const auto removed = index.extract(key);
        if (!removed)
            return false;
        entries.erase(entries.begin() + removed.mapped());
        for (auto& [other, place] : index)
            place -= place > removed.mapped();
        return true;
    }

    std::size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<std::pair<std::string, std::shared_ptr<T>>> entries;
    std::unordered_map<std::string, std::size_t> index;
};

/// The SDK's document model: a configuration, a patch or any other JSON. Children are shared, never copied.
/// A key with "/" is a path; the Get functions try it as a whole key first. Main thread only, once it is shared.
class PropertyTree : public std::enable_shared_from_this<PropertyTree> {
public:
    static constexpr char ConfigTreeSeparatorChar = '/';

    PropertyTree() = default;
    PropertyTree(const PropertyTree&) = default;
    virtual ~PropertyTree() = default;

    const TreeChildren<Property>& Properties() const { return properties; }
    const TreeChildren<PropertyTree>& PropertyTrees() const { return propertyTrees; }

    /// True when it stands for an array, whose keys are "0", "1", ...
    bool HasSequentialLayout() const { return sequential; }
    void SetSequentialLayout(bool value) { sequential = value; }

    bool ContainsKey(std::string_view key) const { return ContainsPropertyKey(key) || ContainsPropertyTreeKey(key); }
    bool ContainsPropertyKey(std::string_view key) const;
    bool ContainsPropertyTreeKey(std::string_view key) const;

    PropertyTreePtr GetPropertyTree(std::string_view key) const;
    PropertyPtr GetProperty(std::string_view key) const;
    /// Creates what is missing along the path.
    PropertyPtr GetProperty(std::string_view key, const std::string& defaultValue);

    // These store the key whole. A key that is taken goes to Exceptions::Throw and leaves the tree as it is.

    PropertyPtr AddProperty(const std::string& key, std::string value);
    PropertyPtr AddProperty(const std::string& key, PropertyPtr property);
    PropertyTreePtr AddPropertyTree(const std::string& key, PropertyTreePtr tree = std::make_shared<PropertyTree>());
    PropertyPtr AddOrUpdateProperty(const std::string& key, std::string value);
    bool RemoveProperty(const std::string& key);
    bool RemovePropertyTree(const std::string& key);

    /// Merges a patch, whose new children become part of this tree. Only "null" in place of a sub-tree removes
    /// anything. A level tells of its changes once all its values are stored.
    virtual void Update(const PropertyTree& patch);

    /// The keys and texts alone, in a tree that shares nothing with this one.
    PropertyTreePtr CopyValues() const;

    /// After a change of this level.
    Event<> ObjectChanged;

protected:
    virtual void OnObjectChanged() { ObjectChanged(); }

private:
    /// The tree that holds the path's last step, which is left in the key.
    const PropertyTree* OwnerOf(std::string_view& key) const;
    void MergeTree(const std::string& key, const PropertyTreePtr& patch);
    void ReplaceTree(const std::string& key, const PropertyPtr& patch);
    void NoteChange();

    TreeChildren<Property> properties;
    TreeChildren<PropertyTree> propertyTrees;
    bool sequential = false;
    bool disableEvents = false;
};

} // namespace Halvern
