#pragma once

#include "base/types/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "sdk/core/Exceptions.h"
#include "sdk/core/pools/ObjectPool.h"

// Neither pool switches its elements on or off: the callbacks do what the caller wants.
namespace Halvern {

/// A pool of components that all sit on one object of the main scene.
template <class T>
class ComponentObjectPool : public BaseObjectPool<Ref<T>> {
    Ref<T> CreateElement() override { return host->Add<T>(); }
    void DestroyElement(const Ref<T>& element) override { element->Remove(); }

    Ref<engine::SceneObject> host = engine::SceneObject::Create(base::TypeName(typeid(ComponentObjectPool)) + "Root");
};

/// A pool of a template's instances: of their top objects, or of the T on each.
template <class T = engine::SceneObject>
class TemplateObjectPool;

/// Instances appear at the world origin, under the parent when there is one. With `applyTemplateScale` they keep the
/// template's own scale under the parent instead of their size in the world.
///
/// A missing template goes to Exceptions::Throw; when that does not throw, the pool has no template and Get throws.
template <>
class TemplateObjectPool<engine::SceneObject> : public BaseObjectPool<Ref<engine::SceneObject>> {
public:
    using Object = Ref<engine::SceneObject>;
    struct Callbacks {
        Callback<Object> objectCreated, willDestroyObject, objectTaken, objectReturned;
    };

    /// The template at that resource path.
    TemplateObjectPool(const std::string& resourcePath, bool applyTemplateScale, Callbacks callbacks = {});
    TemplateObjectPool(const std::string& resourcePath, Object parentObject, bool applyTemplateScale,
                       Callbacks callbacks = {});
    TemplateObjectPool(engine::Template source, bool applyTemplateScale, Callbacks callbacks = {});
    TemplateObjectPool(engine::Template source, Object parentObject, bool applyTemplateScale, Callbacks callbacks = {});

    const engine::Template& Template() const { return source; }

    Callback<Object> objectCreated, willDestroyObject, objectTaken, objectReturned;

protected:
    Object CreateElement() override;
    void DestroyElement(const Object& element) override;
    void OnObjectTaken(const Object& element) override { objectTaken(element); }
    void OnObjectReturned(const Object& element) override { objectReturned(element); }

private:
    void Adopt(Callbacks callbacks);

    engine::Template source;
    Object parent;
    bool applyScale;
};

/// The same, handing out the T on each instance's top object. A template without one goes to Exceptions::Throw.
template <class T>
class TemplateObjectPool : public TemplateObjectPool<engine::SceneObject> {
    using Untyped = TemplateObjectPool<engine::SceneObject>;

public:
    /// Each runs after the untyped one of the same name, except willDestroyObject, which runs before it.
    struct TypedCallbacks {
        Callback<Ref<T>> objectCreated, willDestroyObject, objectTaken, objectReturned;
    };

    TemplateObjectPool(const std::string& resourcePath, bool applyTemplateScale, TypedCallbacks callbacks = {})
        : Untyped(resourcePath, applyTemplateScale) {
        Adopt(std::move(callbacks));
    }
    TemplateObjectPool(const std::string& resourcePath, Object parentObject, bool applyTemplateScale,
                       TypedCallbacks callbacks = {})
        : Untyped(resourcePath, std::move(parentObject), applyTemplateScale) {
        Adopt(std::move(callbacks));
    }
    TemplateObjectPool(engine::Template source, bool applyTemplateScale, TypedCallbacks callbacks = {})
        : Untyped(std::move(source), applyTemplateScale) {
        Adopt(std::move(callbacks));
    }
    TemplateObjectPool(engine::Template source, Object parentObject, bool applyTemplateScale,
                       TypedCallbacks callbacks = {})
        : Untyped(std::move(source), std::move(parentObject), applyTemplateScale) {
        Adopt(std::move(callbacks));
    }

    Ref<T> Get() { return Untyped::Get()->template Get<T>(); }
    /// Ignores a component whose object is gone or that the pool did not hand out.
    void Release(const Ref<T>& element) {
        if (element)
            Untyped::Release(&element->Object());
    }

    Callback<Ref<T>> objectCreated, willDestroyObject, objectTaken, objectReturned;

private:
    void Adopt(TypedCallbacks callbacks) {
        objectCreated = std::move(callbacks.objectCreated);
        willDestroyObject = std::move(callbacks.willDestroyObject);
        objectTaken = std::move(callbacks.objectTaken);
        objectReturned = std::move(callbacks.objectReturned);
        if (Template() && !CarriesT(Template()))
            Exceptions::Throw(base::ArgumentError("The pool's template must carry a component of type " +
                                                  base::TypeName(typeid(T)) + "."));
    }

    /// Looks at an instance made under an inactive object, where none of its components starts.
    static bool CarriesT(const engine::Template& source) {
        const Ref<engine::SceneObject> probe = engine::SceneObject::Create("Template check");
        probe->SetActive(false);
        const bool carries = bool(source.Instantiate(probe)->template Get<T>());
        probe->Destroy();
        return carries;
    }

    Object CreateElement() override {
        const Object object = Untyped::CreateElement();
        objectCreated(object->Get<T>());
        return object;
    }
    void DestroyElement(const Object& element) override {
        willDestroyObject(element->Get<T>());
        Untyped::DestroyElement(element);
    }
    void OnObjectTaken(const Object& element) override {
        Untyped::OnObjectTaken(element);
        objectTaken(element->Get<T>());
    }
    void OnObjectReturned(const Object& element) override {
        Untyped::OnObjectReturned(element);
        objectReturned(element->Get<T>());
    }
};

} // namespace Halvern
