#include "base/OrderedMap.h"
#include "base/Json.h"

#include <gtest/gtest.h>

namespace {

using base::OrderedMap;

/// A key that counts how often it is compared.
struct Counted {
    int value = 0;
    static inline long comparisons = 0;
    bool operator==(const Counted& other) const {
        ++comparisons;
        return value == other.value;
    }
};

} // namespace

template <>
struct std::hash<Counted> {
    std::size_t operator()(const Counted& key) const { return std::hash<int>()(key.value); }
};

namespace {

std::vector<std::string> KeysOf(const OrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

TEST(OrderedMap, KeepsInsertionOrderAndFindsEveryKeyAtAnySize) {
    for (const int size : {3, 8, 9, 100, 5000}) {
        OrderedMap<std::string, int> map;
        std::vector<std::string> expected;
        for (int index = 0; index < size; ++index) {
            map["k" + std::to_string(index)] = index;
            expected.push_back("k" + std::to_string(index));
        }
        map["k0"] = -1; // Replacing keeps the place.
        for (int index = 1; index < size; index += 2)
            map.Remove(expected[index]);
        std::erase_if(expected, [&](const std::string& key) { return std::stoi(key.substr(1)) % 2 == 1; });
        map["k1"] = 1; // Adding again appends.
        expected.push_back("k1");

        EXPECT_EQ(KeysOf(map), expected) << size;
        EXPECT_EQ(*map.Find("k0"), -1);
        EXPECT_EQ(*map.Find(std::string_view("k1")), 1);
        for (int index = 2; index < size; ++index) {
            const int* found = map.Find("k" + std::to_string(index));
            ASSERT_EQ(found ? *found : -2, index % 2 ? -2 : index) << size << " " << index;
        }
        EXPECT_FALSE(map.Contains("k"));
        OrderedMap<std::string, int> copy = map;
        copy.Remove("k0");
        EXPECT_FALSE(copy.Contains("k0"));
        EXPECT_TRUE(map.Contains("k0"));
    }
}

// A map that scanned for its keys would compare each new key with all before it: 200 million times here.
TEST(OrderedMap, LooksKeysUpWithoutScanning) {
    constexpr int Size = 20'000;
    OrderedMap<Counted, int> map;
    Counted::comparisons = 0;
    for (int index = 0; index < Size; ++index)
        map[Counted{index}] = index;
    for (int index = 0; index < Size; ++index)
        ASSERT_EQ(*map.Find(Counted{index}), index);
    EXPECT_LT(Counted::comparisons, 10L * Size);
}

TEST(Json, ReadsAWideObjectInItsOrder) {
    std::string text = "{";
    for (int key = 30'000; key > 0; --key)
        text += "\"" + std::to_string(key) + "\":" + std::to_string(key) + (key > 1 ? "," : "}");
    const base::Json json = base::Json::Parse(text);
    EXPECT_EQ(json.AsObject().size(), 30'000u);
    EXPECT_EQ(json.AsObject().begin()->first, "30000");
    EXPECT_EQ(json["12345"].AsInteger(), 12345);
    EXPECT_EQ(json.Dump(), text);
}

} // namespace
