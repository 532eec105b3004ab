/*
 * Wraps a shared spawner and keeps a list of its live objects. The list follows the spawner's
 * events, not the calls made here, so objects that others spawn or despawn through the same
 * spawner are counted too. Each event is passed on once the list has been updated.
 */
#pragma once

#include "game/core/spawning/SpawnPointSelector.h"
#include "game/core/spawning/TemplateSpawners.h"

namespace game {

/// Scatters a spawner's objects, each turned at random, and knows which of them are out.
template <class T>
class RandomTemplatesSpawnerForPoints : public base::Tracked {
public:
    explicit RandomTemplatesSpawnerForPoints(std::shared_ptr<ITemplateSpawner<T>> spawner)
        : templateSpawner(std::move(spawner)) {
        templateSpawner->ObjectWasSpawned += {this, &RandomTemplatesSpawnerForPoints::OnSpawned};
        templateSpawner->ObjectWillDespawn += {this, &RandomTemplatesSpawnerForPoints::OnDespawning};
    }

    Event<Ref<T>> ObjectWasSpawned;
    Event<Ref<T>> ObjectWillDespawn;

    /// Oldest first.
    const std::vector<Ref<T>>& SpawnedObjects() const { return spawnedObjects; }

    /// None when the selector finds no place.
    Ref<T> TrySpawn(const ISpawnPointSelector& selector) {
        const std::optional<Vec3> position = selector.Select();
        // Turns about the y axis only, so the object is not tilted.
        return position ? Spawn(*position, Quat::Euler(0, Random::Range(0.0f, 360.0f), 0)) : nullptr;
    }
    Ref<T> Spawn(Vec3 position, const Quat& rotation) { return templateSpawner->Spawn(position, rotation); }
    void Despawn(Ref<T> object) { templateSpawner->Despawn(object); }
    void DespawnAll() {
        // Goes through a copy, because each Despawn leads to OnDespawning, which erases from
        // spawnedObjects while the loop is running.
        for (const Ref<T>& object : std::vector(spawnedObjects))
            Despawn(object);
    }

private:
    void OnSpawned(Ref<T> object) {
        spawnedObjects.push_back(object);
        ObjectWasSpawned(object);
    }
    // Listeners get the object when it has left the list but before the spawner releases or
    // destroys it, so they can still use it.
    void OnDespawning(Ref<T> object) {
        std::erase(spawnedObjects, object);
        ObjectWillDespawn(object);
    }

    std::shared_ptr<ITemplateSpawner<T>> templateSpawner;
    std::vector<Ref<T>> spawnedObjects;
};

} // namespace game
