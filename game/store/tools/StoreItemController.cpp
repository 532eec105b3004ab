#include "game/store/tools/StoreItemController.h"

#include "game/core/content/StoreItemsManager.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/tools/Tool.h"

namespace game {

void StoreItemController::Describe(TypeBuilder<StoreItemController>& type) {
    type.Field("itemObject", &StoreItemController::itemObject)
        .Field("storeItemData", &StoreItemController::storeItemData);
}

void StoreItemController::OnStarted() {
    StoreItemsManager& items = *StoreItemsManager::Instance();
    items.Initialized += {this, &StoreItemController::UpdateLock};
    items.ItemAdded += {this, [this](const StoreItemData&, int) { UpdateLock(); }};
    items.ItemConsumed += {this, [this](const StoreItemData&) { UpdateLock(); }};
    UpdateLock();
}

void StoreItemController::UpdateLock() {
    const bool usedUp = StoreItemsManager::Instance()->GetUsagesAmount(*storeItemData) <= 0;
    if (usedUp && InteractionSystem::Instance()->CurrentGrabbedObject() == itemObject)
        InteractionSystem::Instance()->PerformAction(ActionType::FINISH);
    itemObject->SetLockedState(usedUp);
}

} // namespace game
