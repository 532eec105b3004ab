/*
 * Creates customers and passers-by at their spawn points. Both kinds come from SpawnPerson, which
 * draws from a shuffled bag of templates and refills it when empty, so that no template repeats
 * within one bag.
 */
#include "game/store/customers/ClientSpawner.h"

#include "base/types/TypeBuilder.h"
#include "game/core/Utils.h"
#include "game/store/customers/WalkingClient.h"

namespace game {
namespace {

constexpr float SpecialClientPercent = 15;

} // namespace

void ClientSpawner::Describe(TypeBuilder<ClientSpawner>& type) {
    type.Field("clientTemplates", &ClientSpawner::clientTemplates)
        .Field("specialClients", &ClientSpawner::specialClients)
        .Field("clientSpawnPoints", &ClientSpawner::clientSpawnPoints)
        .Field("citizensSpawnPoints", &ClientSpawner::citizensSpawnPoints)
        .Field("citizensParent", &ClientSpawner::citizensParent)
        .Field("clientsParent", &ClientSpawner::clientsParent);
}

Ref<SceneObject> ClientSpawner::SpawnNextClient() {
    SceneObject& client = SpawnPerson(*Random::Pick(clientSpawnPoints))->Object();
    client.SetParent(clientsParent);
    return client;
}

Ref<SceneObject> ClientSpawner::SpawnNextCitizen() {
    const Ref<WalkingClient> citizen = SpawnPerson(*citizensSpawnPoints.at(0));
    citizen->Object().SetParent(citizensParent);
    // Walks from the first point to the second. With a single point, 1 % 1 is 0 and the target is
    // the starting place.
    citizen->GoToLinear(citizensSpawnPoints[1 % citizensSpawnPoints.size()]->Position());
    return citizen->Object();
}

Ref<WalkingClient> ClientSpawner::SpawnPerson(const SceneObject& anchor) {
    // clientTemplates must not be empty, or the bag stays empty and the lookup below has nothing
    // to draw.
    if (randomizedClients.empty())
        RefillBag();
    const bool special = !specialClients.empty() && Utils::HandleRngDraw(SpecialClientPercent, 0);
    // A special character takes an ordinary one's turn.
    const int index = Random::Range(0, static_cast<int>(randomizedClients.size()));
    const Template person = special ? Random::Pick(specialClients) : randomizedClients.at(index);
    // The ordinary template is removed even when a special one was chosen, so three templates
    // always last for three spawns.
    randomizedClients.erase(randomizedClients.begin() + index);
    return person.Instantiate<WalkingClient>(anchor.Position(), anchor.Rotation());
}

Ref<SceneObject> ClientSpawner::GetLeaveTransform() const {
    return Random::Pick(clientSpawnPoints);
}

void ClientSpawner::RefillBag() {
    // Works on a copy, so drawing from the bag leaves clientTemplates whole for the next refill.
    randomizedClients = clientTemplates;
    Utils::ShuffleList(randomizedClients);
}

} // namespace game
