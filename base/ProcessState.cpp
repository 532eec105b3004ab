#include "base/ProcessState.h"

#include <mutex>
#include <vector>

namespace base {
namespace {

struct LiveSlots {
    std::recursive_mutex mutex;
    std::vector<detail::StateSlot*> inCreationOrder;
};

LiveSlots& Live() {
    static auto& live = *new LiveSlots;
    return live;
}

detail::StateSlot* TakeNewest() {
    std::lock_guard lock(Live().mutex);
    auto& slots = Live().inCreationOrder;
    if (slots.empty())
        return nullptr;
    detail::StateSlot* newest = slots.back();
    slots.pop_back();
    return newest;
}

} // namespace

void* detail::StateSlot::Create() {
    std::lock_guard lock(Live().mutex);
    if (!Peek()) {
        value.store(create(), std::memory_order_release);
        Live().inCreationOrder.push_back(this);
    }
    return Peek();
}

void detail::StateSlot::Reset() {
    destroy(value.exchange(nullptr));
}

void ResetProcessState() {
    // A destructor may bring an older variable back to life; it then gets another turn.
    while (detail::StateSlot* slot = TakeNewest())
        slot->Reset();
}

} // namespace base
