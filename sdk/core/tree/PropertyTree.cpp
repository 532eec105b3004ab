#include "sdk/core/tree/PropertyTree.h"

#include "sdk/core/Exceptions.h"
#include "sdk/core/logging/Log.h"

namespace Halvern {
namespace {

struct Path {
    explicit Path(std::string_view key) {
        const std::size_t slash = key.find(PropertyTree::ConfigTreeSeparatorChar);
        isPath = slash != key.npos;
        head = key.substr(0, slash);
        rest = key.substr(slash + 1);
    }

    bool isPath;
    std::string_view head;
    std::string_view rest;
};

} // namespace

const PropertyTree* PropertyTree::OwnerOf(std::string_view& key) const {
    const Path path(key);
    if (!path.isPath)
        return this;
    key = path.rest;
    const PropertyTreePtr child = propertyTrees.Find(path.head);
    return child ? child->OwnerOf(key) : nullptr;
}

bool PropertyTree::ContainsPropertyKey(std::string_view key) const {
    const PropertyTree* owner = OwnerOf(key);
    return owner && owner->properties.Find(key);
}

bool PropertyTree::ContainsPropertyTreeKey(std::string_view key) const {
    const PropertyTree* owner = OwnerOf(key);
    return owner && owner->propertyTrees.Find(key);
}

PropertyTreePtr PropertyTree::GetPropertyTree(std::string_view key) const {
    const Path path(key);
    if (PropertyTreePtr whole = propertyTrees.Find(key); whole || !path.isPath)
        return whole;
    if (const PropertyTreePtr child = propertyTrees.Find(path.head))
        return child->GetPropertyTree(path.rest);
    Log::WarningFormat("Requested path {0} cannot be resolved in property tree ", key);
    return nullptr;
}

PropertyPtr PropertyTree::GetProperty(std::string_view key) const {
    const Path path(key);
    if (PropertyPtr whole = properties.Find(key); whole || !path.isPath)
        return whole;
    const PropertyTreePtr child = propertyTrees.Find(path.head);
    return child ? child->GetProperty(path.rest) : nullptr;
}

PropertyPtr PropertyTree::GetProperty(std::string_view key, const std::string& defaultValue) {
    if (PropertyPtr whole = properties.Find(key))
        return whole;
    const Path path(key);
    if (!path.isPath)
        return AddProperty(std::string(key), defaultValue);
    PropertyTreePtr child = propertyTrees.Find(path.head);
    if (!child)
        child = AddPropertyTree(std::string(path.head));
    return child ? child->GetProperty(path.rest, defaultValue) : nullptr;
}

PropertyPtr PropertyTree::AddProperty(const std::string& key, std::string value) {
    return AddProperty(key, std::make_shared<Property>(std::move(value)));
}

PropertyPtr PropertyTree::AddProperty(const std::string& key, PropertyPtr property) {
    if (ContainsPropertyTreeKey(key) || properties.Find(key)) {
        Exceptions::Throw(base::ArgumentError(
            fmt::format("A property with the same key '{}' already exists in the property tree. Consider using "
                        "AddOrUpdateProperty method if you want different behaviour.",
                        key)));
        return nullptr;
    }
    properties.Add(key, property);
    NoteChange();
    return property;
}

PropertyTreePtr PropertyTree::AddPropertyTree(const std::string& key, PropertyTreePtr tree) {
    if (ContainsPropertyKey(key) || propertyTrees.Find(key)) {
        Exceptions::Throw(base::ArgumentError(
            fmt::format("A property tree with the same key '{}' already exists in the property tree.", key)));
        return nullptr;
    }
    propertyTrees.Add(key, tree);
    NoteChange();
    return tree;
}

PropertyPtr PropertyTree::AddOrUpdateProperty(const std::string& key, std::string value) {
    PropertyPtr property = GetProperty(key);
    if (!property)
        return AddProperty(key, std::move(value));
    property->SetValue(std::move(value));
    NoteChange();
    return property;
}

bool PropertyTree::RemoveProperty(const std::string& key) {
    const bool removed = properties.Remove(key);
    if (removed)
        NoteChange();
    return removed;
}

bool PropertyTree::RemovePropertyTree(const std::string& key) {
    const bool removed = propertyTrees.Remove(key);
    if (removed)
        NoteChange();
    return removed;
}

void PropertyTree::Update(const PropertyTree& patch) {
    std::vector<std::pair<PropertyPtr, std::string>> changes;
    disableEvents = true;
    try {
        for (const auto& [key, tree] : patch.propertyTrees)
            MergeTree(key, tree);
        for (const auto& [key, value] : patch.properties) {
            if (propertyTrees.Find(key))
                ReplaceTree(key, value);
            else if (const PropertyPtr property = GetProperty(key); !property)
                AddProperty(key, value);
            else if (const auto previous = property->Update(value->Value()))
                changes.emplace_back(property, *previous);
        }
    } catch (...) {
        disableEvents = false;
        throw;
    }
    disableEvents = false;

    for (const auto& [property, previous] : changes)
        property->SendUpdateEvent(previous);
    OnObjectChanged();
}

PropertyTreePtr PropertyTree::CopyValues() const {
    const auto copy = std::make_shared<PropertyTree>();
    for (const auto& [key, property] : properties)
        copy->properties.Add(key, std::make_shared<Property>(property->Value()));
    for (const auto& [key, tree] : propertyTrees)
        copy->propertyTrees.Add(key, tree->CopyValues());
    return copy;
}

void PropertyTree::MergeTree(const std::string& key, const PropertyTreePtr& patch) {
    if (const PropertyTreePtr existing = GetPropertyTree(key))
        return existing->Update(*patch);
    RemoveProperty(key);
    AddPropertyTree(key, patch);
}

void PropertyTree::ReplaceTree(const std::string& key, const PropertyPtr& patch) {
    if (patch->Value() != "null")
        return Log::Warning("The change from PropertyTree to Property is not supported for values other than 'null'!");
    RemovePropertyTree(key);
    AddProperty(key, patch);
}

void PropertyTree::NoteChange() {
    if (!disableEvents)
        OnObjectChanged();
}

} // namespace Halvern
