#pragma once

#include "game/core/Vocabulary.h"

namespace engine {
class SphereCollider;
}

namespace game {

/// The place where deliveries drop. Every box that nobody carries is a child of its object.
class ObjectSpawner : public Component {
public:
    static void Describe(base::TypeBuilder<ObjectSpawner>& type);

    /// Somewhere in the spawn sphere.
    Ref<SceneObject> SpawnObject(const Template& recipe);
    /// The middle of the spawn sphere.
    Vec3 SpawnCenter() const;
    /// A random point where a box is sure to be found and reached.
    Vec3 GetSafeAreaPosition() const;

private:
    Ref<engine::SphereCollider> spawnCollider;
    Ref<SceneObject> saveAreaLeft;
    Ref<SceneObject> saveAreaRight; ///< The opposite corner.
};

} // namespace game
