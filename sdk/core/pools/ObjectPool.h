#pragma once

#include "sdk/core/Vocabulary.h"

namespace Halvern {

/// Recycles elements. T is a handle: a Ref or a shared_ptr.
template <class T>
class BaseObjectPool {
public:
    virtual ~BaseObjectPool() = default;

    int Count() const { return Active() + Inactive(); }
    int Active() const { return int(objectsInUse.size()); }
    int Inactive() const { return int(stack.size()); }

    /// The one released last that still exists, or else a new one.
    T Get() {
        while (!stack.empty() && !stack.back())
            stack.pop_back();
        Populate(1);
        T element = objectsInUse.emplace_back(std::move(stack.back()));
        stack.pop_back();
        OnObjectTaken(element);
        return element;
    }

    /// Ignores what the pool did not hand out.
    void Release(T element) {
        const auto found = std::ranges::find(objectsInUse, element);
        if (found == objectsInUse.end())
            return;
        objectsInUse.erase(found);
        if (!element)
            return;
        const bool kept = maximumInactiveElements == 0 || stack.size() < maximumInactiveElements;
        if (kept)
            stack.push_back(element);
        OnObjectReturned(element);
        if (!kept)
            DestroyElement(element);
    }

    /// Destroys the inactive elements.
    void Clear() {
        for (const T& element : std::exchange(stack, {})) {
            if (element)
                DestroyElement(element);
        }
    }

    /// Until that many are inactive.
    void Populate(std::size_t size) {
        while (stack.size() < size)
            stack.push_back(CreateElement());
    }

    std::uint32_t maximumInactiveElements = 0; ///< 0 for no limit.

protected:
    virtual T CreateElement() = 0;
    virtual void DestroyElement(const T& element) = 0;
    virtual void OnObjectTaken(const T&) {}
    virtual void OnObjectReturned(const T&) {}

private:
    std::vector<T> stack;
    std::vector<T> objectsInUse;
};

/// A pool of plain objects. Without a creator they are default-constructed.
template <class T>
class ObjectPool : public BaseObjectPool<std::shared_ptr<T>> {
public:
    using Element = std::shared_ptr<T>;

    explicit ObjectPool(
        std::function<Element()> creator = [] { return std::make_shared<T>(); }, Callback<T&> destructor = {},
        Callback<T&> resetter = {}, std::size_t initialSize = 0)
        : creator(std::move(creator)), destructor(std::move(destructor)), resetter(std::move(resetter)) {
        this->Populate(initialSize);
    }

private:
    Element CreateElement() final { return creator(); }
    void DestroyElement(const Element& element) final { destructor(*element); }
    void OnObjectReturned(const Element& element) final { resetter(*element); }

    std::function<Element()> creator;
    Callback<T&> destructor;
    Callback<T&> resetter;
};

} // namespace Halvern
