#pragma once

#include "game/core/spawning/ComponentPool.h"

namespace game {

/// Brings objects with a T into the world and takes them out again.
template <class T>
class ITemplateSpawner {
public:
    virtual ~ITemplateSpawner() = default;

    Event<Ref<T>> ObjectWasSpawned;
    Event<Ref<T>> ObjectWillDespawn;

    virtual Ref<T> Spawn(Vec3 position, const Quat& rotation) = 0;
    virtual void Despawn(Ref<T> object) = 0;
};

/// Takes its objects from the scene's pool of T.
template <class T>
class ComponentPoolSpawner : public ITemplateSpawner<T> {
public:
    Ref<T> Spawn(Vec3 position, const Quat& rotation) override {
        const Ref<T> object = ComponentPool<T>::Get();
        object->Object().SetPose(position, rotation);
        this->ObjectWasSpawned(object);
        return object;
    }

    void Despawn(Ref<T> object) override {
        this->ObjectWillDespawn(object);
        ComponentPool<T>::Release(object);
    }
};

/// Makes each object anew, from any one of its templates.
template <class T>
class RandomTemplateSpawner : public ITemplateSpawner<T> {
public:
    RandomTemplateSpawner(std::vector<Template> templates, Ref<SceneObject> parentTo)
        : templates(std::move(templates)), parentTo(parentTo) {}

    Ref<T> Spawn(Vec3 position, const Quat& rotation) override {
        const Ref<T> object = Random::Pick(templates).template Instantiate<T>(position, rotation, parentTo);
        this->ObjectWasSpawned(object);
        return object;
    }

    void Despawn(Ref<T> object) override {
        this->ObjectWillDespawn(object);
        object->Object().Destroy();
    }

private:
    std::vector<Template> templates;
    Ref<SceneObject> parentTo;
};

} // namespace game
