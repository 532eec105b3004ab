/*
 * Lets people in on two separate timers and keeps shoppingClients, the list of customers in the
 * store. OnUpdate drives both timers by day; AdmitNextClient restarts the customer timer and
 * GenerateClient adds a customer once a first shelf is found. GoToNextShelf and GoToCheckout pass
 * customers on, and LeaveShop takes them off the list. The size of that list limits new arrivals,
 * and UnpaidGoods reads it.
 */
#include "game/store/customers/ClientManager.h"

#include "base/types/TypeBuilder.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/customers/ClientSpawner.h"
#include "game/store/customers/StoreClient.h"
#include "game/store/furniture/ShelvesList.h"
#include "game/store/upkeep/FireManager.h"
#include "game/store/upkeep/StoreDirtController.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"

namespace game {
namespace {

Supermarket& Building() {
    return *Environment::Instance()->GetSupermarket();
}

// With no earlier time it is due at once, so the first arrival does not wait.
bool IsDue(std::optional<double> lastTime, float timeout) {
    return !lastTime || Clock::Time() - *lastTime >= timeout;
}

/// Goes round the groups from a random one until the visit succeeds.
template <class Visit>
bool TryEachGroup(const std::vector<Ref<ShelvesList>>& groups, Visit visit) {
    const std::size_t start = Random::Range(0, static_cast<int>(groups.size()));
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The index wraps round, so each group is tried at most once: with three groups and a
        // start of 2, the order is 2, 0, 1.
        if (visit(groups[(start + i) % groups.size()]))
            return true;
    }
    return false;
}

} // namespace

void ClientManager::Describe(TypeBuilder<ClientManager>& type) {
    type.Field("clientSpawner", &ClientManager::clientSpawner)
        .Field("citizenSpawner", &ClientManager::citizenSpawner)
        .Field("baseCitizenSpawnTime", &ClientManager::baseCitizenSpawnTime)
        .Field("randomCitizenSpawnTime", &ClientManager::randomCitizenSpawnTime)
        .Field("baseClientsSpawnTime", &ClientManager::baseClientsSpawnTime)
        .Field("dirtyStoreBaseClientsSpawnTime", &ClientManager::dirtyStoreBaseClientsSpawnTime)
        .Field("randomClientsSpawnTime", &ClientManager::randomClientsSpawnTime)
        .Field("maxBoughtProducts", &ClientManager::maxBoughtProducts)
        .Field("maxClients", &ClientManager::maxClients);
}

void ClientManager::OnUpdate() {
    // Timers are compared with the clock rather than counted down, so one that ran out outside the
    // day fires on the first update of the next.
    if (GameTimeManager::Instance()->CurrentDayState() != DayStateType::Day)
        return;
    UpdateCitizens();
    UpdateClients();
}

void ClientManager::UpdateCitizens() {
    if (!IsDue(lastSpawnTime, nextSpawnTimeout))
        return;
    lastSpawnTime = Clock::Time();
    nextSpawnTimeout = baseCitizenSpawnTime + Random::Range(0.0f, randomCitizenSpawnTime);
    citizenSpawner->SpawnNextCitizen();
}

void ClientManager::UpdateClients() {
    if (Building().IsOpen() && !FireManager::Instance()->IsThereFire() &&
        IsDue(lastClientSpawnTime, nextClientSpawnTimeout))
        AdmitNextClient();
}

std::vector<int> ClientManager::UnpaidGoods() const {
    std::vector<int> productIds;
    // By what was taken: a unit that has been scanned is gone into the bag, but it is not paid for yet.
    for (const Ref<StoreClient>& client : shoppingClients) {
        // A reference in the list may have become empty.
        if (!client)
            continue;
        for (const std::shared_ptr<ProductData>& product : client->ProductsData())
            productIds.push_back(product->ProductId());
    }
    return productIds;
}

void ClientManager::SpeedUpSpawnNextClient() {
    if (!HasShopingClients())
        AdmitNextClient();
}

void ClientManager::AdmitNextClient() {
    const float dirt = StoreDirtController::Instance()->FloorDirtLevel();
    lastClientSpawnTime = Clock::Time();
    // Dirt moves the base time from the clean towards the dirty value. With the defaults, a level
    // of 0.5 gives 25 seconds plus up to 5.
    nextClientSpawnTimeout = base::Lerp(baseClientsSpawnTime, dirtyStoreBaseClientsSpawnTime, dirt) +
                             Random::Range(0.0f, randomClientsSpawnTime);
    // The timer has already restarted, so a full store or one without stocked groups waits a whole
    // interval before the next try.
    if (std::ssize(shoppingClients) < maxClients)
        GenerateClient();
}

void ClientManager::GenerateClient() {
    const std::vector<Ref<ShelvesList>> groups = Building().GetFullCupboardParts();
    if (groups.empty())
        return;
    const Ref<StoreClient> client = clientSpawner->SpawnNextClient()->Get<StoreClient>();
    const int productTypes = static_cast<int>(Building().GetAvailableProducts().size());
    const float longestList = float(std::min(productTypes + 2, maxBoughtProducts));
    // Three product types give an upper bound of min(3 + 2, 10) = 5. A draw of 4.6 is cut to 4,
    // and one of 0.7 is cut to 0 and raised to 1, so no list is empty.
    const int listLength = std::max(1, int(Random::Range(0.0f, longestList)));

    // The customer has to exist before it can try a route. One that reaches no group is destroyed
    // without ever being counted.
    if (TryEachGroup(groups, [&](Ref<ShelvesList> group) { return client->GoToFirstCupboard(group, listLength); }))
        shoppingClients.push_back(client);
    else
        client->Object().Destroy();
}

bool ClientManager::GoToNextShelf(Ref<StoreClient> client) {
    return TryEachGroup(Building().GetFullCupboardParts(),
                        [&](Ref<ShelvesList> group) { return client->GoToCupboard(group); });
}

bool ClientManager::GoToCheckout(Ref<StoreClient> client) {
    const Ref<Checkout> counter = Building().GetBestCheckout(client->Object().Position());
    return counter && client->GoToCheckout(counter);
}

void ClientManager::LeaveShop(Ref<StoreClient> client) {
    client->LeaveShop(clientSpawner->GetLeaveTransform());
    // Removed before the event is raised, so listeners already see the list without this customer.
    std::erase(shoppingClients, client);
    OnClientFinished(client);
}

void ClientManager::LeaveShopAllClients() {
    // Ends because LeaveShop removes the customer it is given. Iterating over the list instead
    // would break as it shrinks.
    while (!shoppingClients.empty())
        LeaveShop(shoppingClients.back());
    for (const Ref<Checkout>& counter : Building().GetCheckouts())
        counter->ClearQueue();
}

} // namespace game
