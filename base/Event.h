#pragma once

#include "base/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace base {

namespace detail {

/// What every Callback has in common, whatever its arguments.
struct Handler {
    bool IsLive() const { return !owner.IsSet() || owner.IsAlive(); }
    bool IsSameAs(const Handler& other) const;

    Life owner;
    std::array<std::uintptr_t, 2> function{}; ///< Zero for a lambda, which is the same only as its own copies.
};

template <class... Args>
struct TypedHandler : Handler {
    std::function<void(Args...)> call;
};

/// A copy-on-write list that any thread may change.
class HandlerList {
public:
    using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<const Handler>>>;

    void Add(const std::shared_ptr<const Handler>& handler);
    void Remove(const Handler* handler);
    void Clear();
    bool Contains(const Handler* handler) const;
    std::size_t Count() const;
    Snapshot Take() const;

private:
    Snapshot handlers;
};

} // namespace detail

/// Something to call later. It does nothing when it is empty or its owner is gone.
///
///     {this, &Door::Open}           equal to any other callback of the same object and method
///     {this, [this] { Open(); }}    equal only to its own copies
///     &FreeFunction, [] { ... }     without an owner
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Tracked> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method) {
        Set(
            owner->Lifetime(), [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); },
            method);
    }

    template <std::invocable<Args...> Function>
    Callback(const Tracked* owner, Function function) {
        Set(owner->Lifetime(), std::move(function), nullptr);
    }

    template <std::invocable<Args...> Function>
    requires(!std::same_as<Function, Callback>) Callback(Function function) {
        if constexpr (std::is_pointer_v<Function>)
            Set({}, function, function);
        else
            Set({}, std::move(function), nullptr);
    }

    explicit operator bool() const { return handler && handler->IsLive(); }

    void operator()(Args... args) const {
        // The copy keeps the function alive if it replaces this very callback.
        if (const auto held = handler; held && held->IsLive())
            held->call(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        return handler && other.handler ? handler->IsSameAs(*other.handler) : handler == other.handler;
    }

private:
    template <class...>
    friend class Event;

    template <class Identity>
    void Set(const Life& owner, std::function<void(Args...)> call, Identity identity) {
        auto made = std::make_shared<detail::TypedHandler<Args...>>();
        made->owner = owner;
        made->call = std::move(call);
        if constexpr (!std::is_null_pointer_v<Identity>)
            std::memcpy(made->function.data(), &identity, sizeof identity);
        handler = std::move(made);
    }

    std::shared_ptr<const detail::TypedHandler<Args...>> handler;
};

/// Calls its handlers in subscription order. It works on a snapshot, so a handler may subscribe, unsubscribe, raise
/// the event again or destroy it. An error thrown by a handler stops the raise. Copying an event copies its list.
///
///     door.Opened += {this, &Alarm::OnOpened};
template <class... Args>
class Event {
public:
    /// Adds the handler, also when it is there already.
    void operator+=(const Callback<Args...>& callback) { list.Add(callback.handler); }
    /// Removes the last equal handler, if there is one.
    void operator-=(const Callback<Args...>& callback) { list.Remove(callback.handler.get()); }

    bool Contains(const Callback<Args...>& callback) const { return list.Contains(callback.handler.get()); }
    std::size_t Count() const { return list.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    void Clear() { list.Clear(); }

    void operator()(Args... args) const {
        const auto snapshot = list.Take();
        if (!snapshot)
            return;
        for (const auto& handler : *snapshot) {
            if (handler->IsLive())
                static_cast<const detail::TypedHandler<Args...>&>(*handler).call(args...);
        }
    }

private:
    detail::HandlerList list;
};

} // namespace base
