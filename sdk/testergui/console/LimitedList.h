#pragma once

#include <algorithm>
#include <vector>

namespace Halvern::TesterGUI::Output {

/// A list that drops its oldest items in chunks once it has grown a chunk past its capacity, so that a long run costs
/// one removal per chunk rather than one per item.
template <class T>
class LimitedList {
public:
    /// A capacity of 0 or less keeps everything.
    LimitedList(int capacity, int chunk) : capacity(capacity), removeOverlap(chunk) {}

    void Add(T item) {
        list.push_back(std::move(item));
        // Counted past the capacity, which cannot overflow however large the configured numbers are.
        if (capacity > 0 && Count() - capacity > std::max(removeOverlap, 0)) {
            // A chunk of 0 or less would let the list grow without end, so it drops at least the overflow.
            const int excess = removeOverlap > 0 ? removeOverlap : Count() - capacity;
            list.erase(list.begin(), list.begin() + excess);
        }
    }
    void Clear() { list.clear(); }
    /// Drops the oldest items.
    void RemoveFirst(int count) { list.erase(list.begin(), list.begin() + std::clamp(count, 0, Count())); }

    int Count() const { return int(list.size()); }
    int Capacity() const { return capacity; }
    const T& operator[](int index) const { return list[std::size_t(index)]; }
    /// Oldest first.
    const std::vector<T>& Items() const { return list; }

private:
    int capacity;
    int removeOverlap;
    std::vector<T> list;
};

} // namespace Halvern::TesterGUI::Output
