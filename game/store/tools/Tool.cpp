#include "game/store/tools/Tool.h"

#include "game/core/content/StoreItemsManager.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/tools/GhostToolMaterialsSetter.h"

namespace game {

void Tool::Describe(TypeBuilder<Tool>& type) {
    type.Base<GrabbedObject>().Field("defaultActionLocked", &Tool::defaultActionLocked);
    type.Field("storeItemData", &Tool::storeItemData)
        .Field("ghostToolMaterialsSetter", &Tool::ghostToolMaterialsSetter);
    type.Field("localHoldPosition", &Tool::localHoldPosition).Field("localHoldRotation", &Tool::localHoldRotation);
    type.Field("onLockedInteraction", &Tool::OnLockedInteraction);
}

void Tool::OnStarted() {
    restWorldPosition = Object().Position();
    restRotation = Object().Rotation();
}

void Tool::SetLockedState(bool value) {
    locked = value;
    locked ? ghostToolMaterialsSetter->SetGhostMaterials() : ghostToolMaterialsSetter->RestoreOriginalMaterials();
}

void Tool::Finish() {
    grabbed = false;
    canInteract = true;
    HandleCollider(true);
    Object().SetPose(restWorldPosition, restRotation);
}

void Tool::OnInteractionAction(InteractionSystem& system) {
    if (locked)
        OnLockedInteraction();
    else
        GrabbedObject::OnInteractionAction(system);
}

std::shared_ptr<ActionData> Tool::GetDefaultAction(InteractionSystem& system) {
    return system.GetAction(locked ? defaultActionLocked : defaultAction);
}

Actions Tool::GetAvailableActions(InteractionSystem& system) {
    return {system.GetAction(ActionType::FINISH)};
}

void Tool::ConsumeUse() {
    StoreItemsManager::Instance()->Consume(*storeItemData);
}

} // namespace game
