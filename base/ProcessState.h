#pragma once

#include <atomic>

namespace base {

namespace detail {
class StateSlot {
public:
    constexpr StateSlot(void* (*create)(), void (*destroy)(void*)) : create(create), destroy(destroy) {}

    void* Peek() const { return value.load(std::memory_order_acquire); }
    void* Create();
    void Reset();

private:
    void* (*create)();
    void (*destroy)(void*);
    std::atomic<void*> value = nullptr;
};
} // namespace detail

/// A process-wide variable, made on first use and dropped by ResetProcessState. Declare it at namespace scope:
///
///     base::ProcessState<Registry> registry;
///
/// T's constructor must not use the variable itself.
template <class T>
class ProcessState {
public:
    constexpr ProcessState()
        : slot([]() -> void* { return new T(); }, [](void* value) { delete static_cast<T*>(value); }) {}

    T& operator*() {
        void* value = slot.Peek();
        return *static_cast<T*>(value ? value : slot.Create());
    }
    T* operator->() { return &**this; }

private:
    detail::StateSlot slot;
};

/// Drops every ProcessState, newest first, leaving the process as it was when it began.
void ResetProcessState();

} // namespace base
