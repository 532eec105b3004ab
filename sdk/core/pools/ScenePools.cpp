#include "sdk/core/pools/ScenePools.h"

#include "engine/scene/Resources.h"
#include "sdk/core/Exceptions.h"

namespace Halvern {

using Pool = TemplateObjectPool<engine::SceneObject>;

namespace {

engine::Template Load(const std::string& resourcePath) {
    if (!engine::Resources::Find(resourcePath + ".json").empty())
        return engine::Template(resourcePath);
    Exceptions::Throw(
        base::ArgumentError("Resource Load Exception. The resource under " + resourcePath + " can't be found!"));
    return {};
}

} // namespace

Pool::TemplateObjectPool(const std::string& resourcePath, bool applyTemplateScale, Callbacks callbacks)
    : TemplateObjectPool(resourcePath, nullptr, applyTemplateScale, std::move(callbacks)) {}

Pool::TemplateObjectPool(const std::string& resourcePath, Object parentObject, bool applyTemplateScale,
                         Callbacks callbacks)
    : source(Load(resourcePath)), parent(std::move(parentObject)), applyScale(applyTemplateScale) {
    Adopt(std::move(callbacks));
}

Pool::TemplateObjectPool(engine::Template source, bool applyTemplateScale, Callbacks callbacks)
    : TemplateObjectPool(std::move(source), nullptr, applyTemplateScale, std::move(callbacks)) {}

Pool::TemplateObjectPool(engine::Template source, Object parentObject, bool applyTemplateScale, Callbacks callbacks)
    : source(std::move(source)), parent(std::move(parentObject)), applyScale(applyTemplateScale) {
    if (!this->source)
        Exceptions::Throw(base::ArgumentError("A template object pool needs a template that is not a null reference."));
    Adopt(std::move(callbacks));
}

void Pool::Adopt(Callbacks callbacks) {
    objectCreated = std::move(callbacks.objectCreated);
    willDestroyObject = std::move(callbacks.willDestroyObject);
    objectTaken = std::move(callbacks.objectTaken);
    objectReturned = std::move(callbacks.objectReturned);
}

Pool::Object Pool::CreateElement() {
    if (!source)
        throw base::InvalidOperationError("The pool has no template to make objects from.");
    const Object clone = source.Instantiate(base::Vec3(), base::Quat());
    const base::Vec3 templateScale = clone->LocalScale();
    if (parent)
        clone->SetParent(parent);
    if (applyScale)
        clone->SetLocalScale(templateScale);
    objectCreated(clone);
    return clone;
}

void Pool::DestroyElement(const Object& element) {
    willDestroyObject(element);
    element->Destroy();
}

} // namespace Halvern
