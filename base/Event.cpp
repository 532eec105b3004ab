/*
 * Keeps lists of handlers that are not edited once published. A change copies the current list,
 * edits the copy and swaps the pointer atomically, so whoever holds a snapshot from Take can go
 * through it undisturbed. Handlers of dead owners stay in the list until the next change, and
 * readers must allow for them.
 */
#include "base/Event.h"

#include <algorithm>

namespace base::detail {
namespace {

using Handlers = std::vector<std::shared_ptr<const Handler>>;

/// Replaces the list by an edited copy. Handlers whose owner is gone are dropped on the way.
template <class Edit>
void Change(HandlerList::Snapshot& list, Edit edit) {
    HandlerList::Snapshot seen = std::atomic_load(&list);
    HandlerList::Snapshot next;
    // If another thread got in first, the exchange loads its list into seen and the round starts
    // again. The edit can thus run several times and must touch only the copy it is given.
    do {
        Handlers copy = seen ? *seen : Handlers();
        std::erase_if(copy, [](const auto& handler) { return !handler->IsLive(); });
        edit(copy);
        // An empty list is stored as null, which readers must take for no handlers.
        next = copy.empty() ? nullptr : std::make_shared<const Handlers>(std::move(copy));
    } while (!std::atomic_compare_exchange_strong(&list, &seen, next));
}

} // namespace

bool Handler::IsSameAs(const Handler& other) const {
    // A zero function means a lambda, which has nothing to compare but its address. Owners are
    // compared too, as one method on two objects makes two handlers.
    return this == &other || (function[0] != 0 && function == other.function && owner.Id() == other.owner.Id());
}

void HandlerList::Add(const std::shared_ptr<const Handler>& handler) {
    if (handler)
        Change(handlers, [&](Handlers& list) { list.push_back(handler); });
}

void HandlerList::Remove(const Handler* handler) {
    if (!handler)
        return;
    Change(handlers, [&](Handlers& list) {
        // Searches from the back: removing A from A, B, A leaves A, B. The base of a reverse
        // iterator lies one past its element, hence the step before erasing.
        const auto last =
            std::find_if(list.rbegin(), list.rend(), [&](auto& each) { return each->IsSameAs(*handler); });
        if (last != list.rend())
            list.erase(std::next(last).base());
    });
}

void HandlerList::Clear() {
    std::atomic_store(&handlers, Snapshot());
}

bool HandlerList::Contains(const Handler* handler) const {
    const Snapshot list = Take();
    return handler && list && std::ranges::any_of(*list, [&](auto& each) { return each->IsSameAs(*handler); });
}

std::size_t HandlerList::Count() const {
    const Snapshot list = Take();
    return list ? std::ranges::count_if(*list, [](auto& each) { return each->IsLive(); }) : 0;
}

HandlerList::Snapshot HandlerList::Take() const {
    return std::atomic_load(&handlers);
}

} // namespace base::detail
