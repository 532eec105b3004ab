#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <typeinfo>

namespace base {

/// Tells whether the Lifespan it was taken from still lasts. Safe to keep for ever.
class Life {
public:
    bool IsAlive() const { return cell && cell->load(std::memory_order_relaxed) == generation; }
    /// False for a Life that was never taken from anything.
    bool IsSet() const { return cell != nullptr; }
    /// A number that no other life in this process has.
    std::uint64_t Id() const { return generation; }

private:
    friend class Lifespan;
    std::atomic<std::uint64_t>* cell = nullptr;
    std::uint64_t generation = 0;
};

/// The owning side of a Life. A copy begins a life of its own.
class Lifespan {
public:
    Lifespan();
    Lifespan(const Lifespan&) : Lifespan() {}
    Lifespan& operator=(const Lifespan&) { return *this; }
    ~Lifespan();

    const Life& Current() const { return life; }
    void End();
    /// Ends the current life and begins another.
    void Renew();

private:
    Life life;
};

/// Base of every object that handles, event subscriptions and coroutines may outlive.
class Tracked {
public:
    virtual ~Tracked() = default;
    const Life& Lifetime() const { return lifespan.Current(); }

protected:
    /// Makes every handle read as none before the object's memory is given back.
    void EndLifetime() { lifespan.End(); }

private:
    Lifespan lifespan;
};

namespace detail {
[[noreturn]] void ThrowNone(const std::type_info& pointerType);
}

/// A handle that reads as none once its object is destroyed. Using a none handle throws NoneError.
/// T is a Tracked class or an interface that one implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : object(target) {
        if (!target)
            return;
        if constexpr (std::derived_from<U, Tracked>)
            life = target->Lifetime();
        else
            life = dynamic_cast<const Tracked&>(*target).Lifetime();
    }

    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : object(other.Get()), life(other.Lifetime()) {}

    /// None when the object is not a T.
    static Ref From(Tracked* target) {
        Ref ref;
        if ((ref.object = dynamic_cast<T*>(target)))
            ref.life = target->Lifetime();
        return ref;
    }

    /// The same object as another class or interface, or none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// The object, or null.
    T* Get() const { return life.IsAlive() ? object : nullptr; }
    const Life& Lifetime() const { return life; }

    explicit operator bool() const { return life.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.IsAlive())
            detail::ThrowNone(typeid(T*));
        return object;
    }

    /// Handles are equal when they hold the same object, or are both none.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return *this ? life.Id() == other.Lifetime().Id() : !other;
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object = nullptr;
    Life life;
};

} // namespace base
