/*
 * Gives static access to one pool per type: Get hands out the idle object on top of the stack or
 * makes one from the template, and Release switches an object off and stacks it. Both go through
 * the current instance and throw when there is none, so a ComponentPool<T> must exist before
 * anything asks for a T. Objects in use are not listed here; the pool knows only the idle ones.
 */
#pragma once

#include "base/types/TypeBuilder.h"
#include "base/types/TypeName.h"
#include "game/core/Singleton.h"

namespace game {

/// Keeps objects that come and go often, inactive and below its own object, to be used again.
template <class T>
class ComponentPool : public StaticInstance<ComponentPool<T>> {
public:
    // Limits the idle objects, not those in use.
    static constexpr std::size_t MostHeld = 10'000;

    static void Describe(TypeBuilder<ComponentPool>& type) {
        type.Field("template", &ComponentPool::recipe).Field("initialCapacity", &ComponentPool::initialCapacity);
    }

    /// The one released last, or a new one.
    static Ref<T> Get() {
        ComponentPool& pool = Current();
        if (pool.held.empty())
            return pool.recipe.template Instantiate<T>(pool.Object());
        const Ref<T> component = pool.held.back();
        pool.held.pop_back();
        // The object still lies below the pool's own object and has whatever pose it was left
        // with, so the caller has to place it.
        component->Object().SetActive(true);
        return component;
    }

    static void Release(Ref<T> component) {
        ComponentPool& pool = Current();
        // Checked before anything is changed. A second entry would let two later Get calls hand
        // out the same object. The search runs through all idle objects, so its cost grows with
        // their number.
        if (std::ranges::count(pool.held, component) > 0)
            throw base::InvalidOperationError("An object was released to its pool twice.");
        component->Object().SetActive(false);
        component->Object().SetParent(pool.Object());
        // With 9,999 idle objects this one is still kept; with 10,000 it is destroyed instead.
        if (pool.held.size() < MostHeld)
            pool.held.push_back(component);
        else
            component->Object().Destroy();
    }

    void OnCreated() override {
        StaticInstance<ComponentPool>::OnCreated();
        // Reserves room in the vector only; no object is made until Get finds the pool empty.
        held.reserve(initialCapacity);
    }

private:
    static ComponentPool& Current() {
        if (!ComponentPool::Instance())
            throw base::NoneError(fmt::format("ComponentPool<{}> is not instantiated!", base::TypeName(typeid(T))));
        return *ComponentPool::Instance();
    }

    Template recipe;
    int initialCapacity = 20;
    std::vector<Ref<T>> held;
};

} // namespace game
