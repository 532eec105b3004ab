#pragma once

#include <algorithm>
#include <list>

namespace Halvern {

/// A queue that also lets elements out of its middle.
template <class T>
class ManagedQueue {
public:
    void Enqueue(T item) { list.push_back(std::move(item)); }
    /// Neither may be called on an empty queue.
    const T& Peek() const { return list.front(); }
    T Dequeue() {
        T front = std::move(list.front());
        list.pop_front();
        return front;
    }

    bool Contains(const T& item) const { return std::ranges::find(list, item) != list.end(); }
    /// Only the first that is equal.
    bool Remove(const T& item) {
        const auto found = std::ranges::find(list, item);
        return found != list.end() && (list.erase(found), true);
    }
    void RemoveAllMatching(const auto& predicate) { list.remove_if(predicate); }
    void Clear() { list.clear(); }

    int Count() const { return int(list.size()); }
    /// Oldest first.
    std::list<T>& List() { return list; }
    const std::list<T>& List() const { return list; }

private:
    std::list<T> list;
};

} // namespace Halvern
