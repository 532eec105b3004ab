#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace base {

/// A small map that keeps insertion order. Replacing a value keeps its place; removing and adding again appends.
/// Look-up is linear, and adding invalidates pointers to values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> list) : entries(list) {}

    /// The value, or null.
    const Value* Find(const auto& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// Adds a default value when the key is new.
    Value& operator[](const auto& key) {
        Value* found = Find(key);
        return found ? *found : entries.emplace_back(Key(key), Value()).second;
    }

    bool Remove(const auto& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { entries.clear(); }

    bool IsEmpty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::vector<Entry> entries;
};

} // namespace base
