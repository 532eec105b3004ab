#pragma once

#include "base/types/TypeName.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "sdk/core/Exceptions.h"
#include "sdk/core/pools/ObjectPool.h"

// Neither pool switches its elements on or off.
namespace Halvern {

/// A pool of components that all sit on one object of the main scene.
template <class T>
class ComponentObjectPool : public BaseObjectPool<Ref<T>> {
    Ref<T> CreateElement() override { return host->Add<T>(); }
    void DestroyElement(const Ref<T>& element) override { element->Remove(); }

    Ref<engine::SceneObject> host = engine::SceneObject::Create(base::TypeName(typeid(ComponentObjectPool)) + "Root");
};

/// A pool of a template's instances, each given as its top object or as the T on it.
template <class T = engine::SceneObject>
class TemplateObjectPool : public BaseObjectPool<Ref<T>> {
public:
    /// A missing template goes to Exceptions::Throw.
    explicit TemplateObjectPool(const std::string& resourcePath, Ref<engine::SceneObject> parent = {})
        : parent(parent) {
        if (!engine::Resources::Find(resourcePath + ".json").empty())
            source = engine::Template(resourcePath);
        else
            Exceptions::Throw(base::ArgumentError("Resource Load Exception. The resource under " + resourcePath +
                                                  " can't be found!"));
    }

    Callback<Ref<T>> objectCreated, willDestroyObject, objectTaken, objectReturned;

private:
    static constexpr bool HoldsObjects = std::same_as<T, engine::SceneObject>;

    Ref<T> CreateElement() override {
        const Ref<engine::SceneObject> object = source.Instantiate({}, {}, parent);
        Ref<T> element;
        if constexpr (HoldsObjects)
            element = object;
        else
            element = object->Get<T>();
        if (!element)
            throw base::ArgumentError("The template must carry a component of type " + base::TypeName(typeid(T)) + ".");
        objectCreated(element);
        return element;
    }

    void DestroyElement(const Ref<T>& element) override {
        willDestroyObject(element);
        if constexpr (HoldsObjects)
            element->Destroy();
        else
            element->Object().Destroy();
    }

    void OnObjectTaken(const Ref<T>& element) override { objectTaken(element); }
    void OnObjectReturned(const Ref<T>& element) override { objectReturned(element); }

    engine::Template source;
    Ref<engine::SceneObject> parent;
};

} // namespace Halvern
