#pragma once

#include "game/core/Vocabulary.h"

namespace game {

class WalkingClient;

/// Creates people on the street. It draws their looks from a bag, so that everyone comes once before anyone returns.
class ClientSpawner : public Component {
public:
    static void Describe(TypeBuilder<ClientSpawner>& type);

    Ref<SceneObject> SpawnNextClient();
    /// A passer-by, already on its way along the street.
    Ref<SceneObject> SpawnNextCitizen();
    Ref<WalkingClient> SpawnPerson(const SceneObject& anchor);
    Ref<SceneObject> GetLeaveTransform() const;

    void OnCreated() override { RefillBag(); }

private:
    void RefillBag();

    std::vector<Template> clientTemplates;
    std::vector<Template> specialClients;
    std::vector<Ref<SceneObject>> clientSpawnPoints;   ///< Where customers appear and vanish.
    std::vector<Ref<SceneObject>> citizensSpawnPoints; ///< The start and the end of the street.
    Ref<SceneObject> citizensParent;
    Ref<SceneObject> clientsParent;

    std::vector<Template> randomizedClients;
};

} // namespace game
