#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

/// A map that keeps insertion order. Replacing a value keeps its place; removing and adding again appends.
/// Look-up takes constant time on average, removal time in proportion to the size, and adding invalidates pointers to
/// values. A key must not be changed through an iterator.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> list) {
        for (const Entry& entry : list)
            (*this)[entry.first] = entry.second;
    }

    /// The value, or null.
    const Value* Find(const auto& key) const {
        const std::size_t at = PositionOf(key);
        return at == None ? nullptr : &entries[at].second;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// Adds a default value when the key is new.
    Value& operator[](const auto& key) {
        if (Value* found = Find(key))
            return *found;
        entries.emplace_back(Key(key), Value());
        Index(entries.size() - 1);
        return entries.back().second;
    }

    bool Remove(const auto& key) {
        const std::size_t at = PositionOf(key);
        if (at == None)
            return false;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        Reindex();
        return true;
    }
    void Clear() {
        entries.clear();
        slots.clear();
    }

    bool IsEmpty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    static constexpr std::size_t None = SIZE_MAX;      ///< No position.
    static constexpr std::uint32_t Empty = UINT32_MAX; ///< A free slot.
    /// Keys that cannot be hashed are always scanned for.
    static constexpr bool Hashed = requires(const Key& key) { std::hash<Key>()(key); };
    /// Up to this many entries a scan is quicker than hashing, and the map keeps no index.
    static constexpr std::size_t Scanned = Hashed ? 8 : SIZE_MAX;

    static std::size_t Hash(const auto& key) {
        if constexpr (std::convertible_to<decltype(key), std::string_view> && std::same_as<Key, std::string>)
            return std::hash<std::string_view>()(std::string_view(key));
        else if constexpr (Hashed)
            return std::hash<Key>()(Key(key));
        else
            return 0;
    }

    std::size_t PositionOf(const auto& key) const {
        if (slots.empty()) {
            for (std::size_t at = 0; at < entries.size(); ++at) {
                if (entries[at].first == key)
                    return at;
            }
            return None;
        }
        // Open addressing with linear probing; the table is never more than half full.
        const std::size_t mask = slots.size() - 1;
        for (std::size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
            if (slots[slot] == Empty)
                return None;
            if (entries[slots[slot]].first == key)
                return slots[slot];
        }
    }

    /// Puts the entry at that position into the index, growing it as needed.
    void Index(std::size_t at) {
        if (entries.size() <= Scanned)
            return;
        if (2 * entries.size() > slots.size()) {
            Reindex();
            return;
        }
        const std::size_t mask = slots.size() - 1;
        std::size_t slot = Hash(entries[at].first) & mask;
        while (slots[slot] != Empty)
            slot = (slot + 1) & mask;
        slots[slot] = static_cast<std::uint32_t>(at);
    }

    void Reindex() {
        slots.clear();
        if (entries.size() <= Scanned)
            return;
        slots.assign(std::bit_ceil(2 * entries.size() + 2), Empty);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = 0; at < entries.size(); ++at) {
            std::size_t slot = Hash(entries[at].first) & mask;
            while (slots[slot] != Empty)
                slot = (slot + 1) & mask;
            slots[slot] = static_cast<std::uint32_t>(at);
        }
    }

    std::vector<Entry> entries;
    std::vector<std::uint32_t> slots; ///< Positions in entries by the key's hash; empty while the map is small.
};

} // namespace base
