#pragma once

#include "base/Random.h"
#include "engine/scene/SceneObject.h"
#include "sdk/core/Vocabulary.h"

#include <set>

// Algorithms over lists. A randomizer gives a number from its first argument up to but not including its second.
namespace Halvern::ExtensionMethods {

using Randomizer = std::function<int(int, int)>;

inline int EngineRandomizer(int min, int max) {
    return base::Random::Range(min, max);
}

template <class T>
std::array<T, 1> Yield(T item) {
    return {std::move(item)};
}

/// The default value for an empty list.
template <class T>
T PickRandom(const std::vector<T>& list, const Randomizer& randomizer = EngineRandomizer) {
    return list.empty() ? T() : list[randomizer(0, int(list.size()))];
}

/// The default value for an empty list.
template <class T>
T Last(const std::vector<T>& list) {
    return list.empty() ? T() : list.back();
}

/// The first element of each key, in order.
template <class T, class KeyOf>
std::vector<T> DistinctBy(const std::vector<T>& source, KeyOf keyOf) {
    std::set<std::decay_t<std::invoke_result_t<KeyOf, const T&>>> seen;
    std::vector<T> distinct;
    for (const T& item : source) {
        if (seen.insert(std::invoke(keyOf, item)).second)
            distinct.push_back(item);
    }
    return distinct;
}

/// Does nothing when an index is out of range.
template <class T>
void Swap(std::vector<T>& list, std::size_t a, std::size_t b) {
    if (a < list.size() && b < list.size())
        std::swap(list[a], list[b]);
}

template <class T>
void Shuffle(std::vector<T>& list, const Randomizer& randomizer = EngineRandomizer) {
    for (int n = int(list.size()); n >= 2; --n)
        Swap(list, randomizer(0, n), n - 1);
}

/// Each item after its dependencies, and otherwise in the given order. With throwOnCycle a cycle throws
/// InvalidOperationError, which names an item on it.
template <class T, class Dependencies, class NameOf>
std::vector<T> TopologicalSort(const std::vector<T>& items, Dependencies dependenciesOf, bool throwOnCycle,
                               NameOf nameOf) {
    std::set<T> visited;
    std::vector<T> sorted;
    const auto visit = [&](const auto& self, const T& item) -> void {
        if (visited.insert(item).second) {
            for (const T& dependency : dependenciesOf(item))
                self(self, dependency);
            sorted.push_back(item);
        } else if (throwOnCycle && std::ranges::find(sorted, item) == sorted.end()) {
            throw base::InvalidOperationError("Cyclic dependency found on item '" + std::invoke(nameOf, item) + "'");
        }
    };
    for (const T& item : items)
        visit(visit, item);
    return sorted;
}

/// On each branch below the object, the T that is nearest to it.
template <class T>
std::vector<Ref<T>> GetFirstComponents(const engine::SceneObject& object) {
    std::vector<Ref<T>> found;
    for (const Ref<engine::SceneObject>& child : object.Children()) {
        if (const Ref<T> component = child->Get<T>())
            found.push_back(component);
        else
            std::ranges::copy(GetFirstComponents<T>(*child), std::back_inserter(found));
    }
    return found;
}

} // namespace Halvern::ExtensionMethods
