#pragma once

#include "game/core/Singleton.h"

#include <optional>

namespace game {

class ClientSpawner;
class StoreClient;

/// Decides when customers and passers-by appear, and routes customers through the store.
class ClientManager : public Singleton<ClientManager> {
public:
    static void Describe(TypeBuilder<ClientManager>& type);

    /// A customer was sent out of the store, served or not.
    Event<Ref<StoreClient>> OnClientFinished;

    bool HasShopingClients() const { return !shoppingClients.empty(); }
    /// False when no stocked shelf group can be reached.
    bool GoToNextShelf(Ref<StoreClient> client);
    /// False when no counter has room or can be reached.
    bool GoToCheckout(Ref<StoreClient> client);
    void LeaveShop(Ref<StoreClient> client);
    /// Also empties every queue.
    void LeaveShopAllClients();
    /// Lets the next customer in at once if nobody is shopping, even at night or with the store closed.
    void SpeedUpSpawnNextClient();
    /// The product id of every unit that the customers still in the store have taken and not paid for.
    std::vector<int> UnpaidGoods() const;

private:
    void OnUpdate() override;
    void UpdateCitizens();
    void UpdateClients();
    void AdmitNextClient();
    void GenerateClient();

    Ref<ClientSpawner> clientSpawner;
    Ref<ClientSpawner> citizenSpawner;
    // Seconds between arrivals: the base time plus up to the random one.
    float baseCitizenSpawnTime = 10;
    float randomCitizenSpawnTime = 5;
    float baseClientsSpawnTime = 10;
    float dirtyStoreBaseClientsSpawnTime = 40;
    float randomClientsSpawnTime = 5;
    int maxBoughtProducts = 10;
    int maxClients = 4;

    std::optional<double> lastSpawnTime;
    float nextSpawnTimeout = 0;
    std::optional<double> lastClientSpawnTime;
    float nextClientSpawnTimeout = 0;
    std::vector<Ref<StoreClient>> shoppingClients;
};

} // namespace game
