/*
 * Registers its types under text names in one function, which has to be called, as nothing here
 * runs at load. The calls are grouped by area rather than by alphabet, so a new class belongs in
 * the block of its neighbours. The services come last and are the one group with an enum.
 */
#include "game/store/cardboxes/Cardbox.h"
#include "game/store/cardboxes/CardboxFurniture.h"
#include "game/store/cardboxes/TrashBin.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/furniture/DecorationObject.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/furniture/ShelfPlacing.h"
#include "game/store/furniture/ShelvesList.h"
#include "game/store/furniture/WarehousePallet.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/services/ServiceKinds.h"
#include "game/store/services/StoreServicesManager.h"
#include "game/store/world/Environment.h"
#include "game/store/world/ObjectSpawner.h"
#include "game/store/world/Supermarket.h"

namespace game {

void RegisterStockTypes() {
    using base::RegisterType;

    // Both kinds of box give CardboxGeneral as a second type argument. CardboxGeneral has no entry
    // of its own in this function, unlike StoreService further down.
    RegisterType<Cardbox, CardboxGeneral>("Cardbox");
    RegisterType<CardboxFurniture, CardboxGeneral>("CardboxFurniture");
    RegisterType<TrashBin>("TrashBin");

    RegisterType<ShelfPlacing>("ShelfPlacing");
    RegisterType<Shelf>("Shelf");
    RegisterType<ShelvesList>("ShelvesList");
    RegisterType<Cupboard>("Cupboard");
    RegisterType<DecorationObject>("DecorationObject");
    RegisterType<WarehousePallet>("WarehousePallet");
    RegisterType<FurnitureManager>("FurnitureManager");

    RegisterType<ObjectSpawner>("ObjectSpawner");
    RegisterType<Environment>("Environment");
    RegisterType<Supermarket>("Supermarket");

    // CartEntry has no include of its own name; it comes in through one of the other headers.
    RegisterType<CartEntry>("CartEntry");
    RegisterType<OrdersManager>("OrdersManager");

    // Each string is paired with its value by hand. A value left out of the list still builds, but
    // gets no name here.
    base::RegisterEnum<StoreServiceType>("StoreServiceType", {{"Instant", StoreServiceType::Instant},
                                                              {"TimeBasedService", StoreServiceType::TimeBasedService},
                                                              {"Permanent", StoreServiceType::Permanent}});
    // Entered ahead of the six services that give it as their second type argument. A new kind of
    // service follows the pattern of those lines.
    RegisterType<StoreService>("StoreService");
    RegisterType<EmptyService, StoreService>("EmptyService");
    RegisterType<FireProtectionService, StoreService>("FireProtectionService");
    RegisterType<FloorCleaningService, StoreService>("FloorCleaningService");
    RegisterType<GarbageCollectionService, StoreService>("GarbageCollectionService");
    RegisterType<MusicService, StoreService>("MusicService");
    RegisterType<WorkerHireLicenseService, StoreService>("WorkerHireLicenseService");
    // This is an action and not a service, so its second type is StoreServiceContextAction, not
    // the StoreService of the lines above.
    RegisterType<MusicServiceSelectContextAction, StoreServiceContextAction>("MusicServiceSelectContextAction");
    RegisterType<StoreServicesManager>("StoreServicesManager");
}

} // namespace game
