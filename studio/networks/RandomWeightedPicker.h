#pragma once

#include "base/Random.h"

#include <vector>

namespace mossel::Utils {

template <class T>
concept IWeighted = std::convertible_to<decltype(T::Weight), double>;

/// Draws items with a chance in proportion to their weight.
template <IWeighted T>
class RandomWeightedPicker {
public:
    explicit RandomWeightedPicker(std::vector<T> all) : items(std::move(all)) {
        for (const T& item : items)
            totalWeight += item.Weight;
    }

    /// Null when the draw equals the total, as it does when nothing has any weight.
    const T* Next() const {
        double left = base::Random::Range(0.0f, static_cast<float>(totalWeight));
        const auto drawn = std::ranges::find_if(items, [&](const T& item) { return (left -= item.Weight) < 0; });
        return drawn != items.end() ? &*drawn : nullptr;
    }

private:
    std::vector<T> items;
    double totalWeight = 0;
};

} // namespace mossel::Utils
