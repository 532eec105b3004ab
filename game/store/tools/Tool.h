#pragma once

#include "engine/scene/SceneEvent.h"
#include "game/core/catalogue/StoreItemData.h"
#include "game/store/interaction/GrabbedObject.h"
#include "game/store/interaction/Interfaces.h"

namespace game {

class GhostToolMaterialsSetter;

/// Something that stands at a place of its own, is carried to use on other things, and is locked when its uses run out.
class Tool : public GrabbedObject,
             public IFinishable,
             public IHasHoldPosition,
             public ICanInteractWithOthers,
             public IItemHasLockedState {
public:
    static void Describe(TypeBuilder<Tool>& type);

    /// The player tapped it while it is locked.
    engine::SceneEvent OnLockedInteraction;

    Vec3 LocalHoldPosition() const override { return localHoldPosition; }
    Quat LocalHoldRotation() const override { return localHoldRotation; }
    bool IsLocked() const override { return locked; }
    void SetLockedState(bool value) override;
    void Finish() override;

    void OnInteractionAction(InteractionSystem& system) override;
    std::shared_ptr<ActionData> GetDefaultAction(InteractionSystem& system) override;
    Actions GetAvailableActions(InteractionSystem& system) override;

protected:
    void ConsumeUse();

private:
    void OnStarted() override;

    ActionType defaultActionLocked = ActionType::ITEM_LOCKED;
    std::shared_ptr<StoreItemData> storeItemData;
    Ref<GhostToolMaterialsSetter> ghostToolMaterialsSetter;
    Vec3 localHoldPosition;
    Quat localHoldRotation;

    Vec3 restWorldPosition;
    Quat restRotation;
    bool locked = false;
};

} // namespace game
