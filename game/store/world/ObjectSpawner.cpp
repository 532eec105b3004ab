/*
 * Picks world positions around the drop place: a random point in a sphere collider for a new
 * object, or a random point in the box between two marker objects.
 */
#include "game/store/world/ObjectSpawner.h"

#include "engine/physics/Collider.h"

namespace game {

void ObjectSpawner::Describe(TypeBuilder<ObjectSpawner>& type) {
    type.Field("spawnCollider", &ObjectSpawner::spawnCollider)
        .Field("saveAreaLeft", &ObjectSpawner::saveAreaLeft)
        .Field("saveAreaRight", &ObjectSpawner::saveAreaRight);
}

Ref<SceneObject> ObjectSpawner::SpawnObject(const Template& recipe) {
    return recipe.Instantiate(SpawnCenter() + Random::InsideUnitSphere() * spawnCollider->Radius(), {}, Object());
}

Vec3 ObjectSpawner::SpawnCenter() const {
    // The collider gives its centre in its own object's space, so the world transform must be
    // applied.
    return spawnCollider->Object().World().Point(spawnCollider->Center());
}

Vec3 ObjectSpawner::GetSafeAreaPosition() const {
    // Each axis draws its own share, so points fill the whole box; a single shared number would
    // keep them on the diagonal. Corners at x 2 and 12 with a share of 0.3 give x 5.
    const Vec3 share{Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f)};
    return saveAreaLeft->Position() + (saveAreaRight->Position() - saveAreaLeft->Position()) * share;
}

} // namespace game
