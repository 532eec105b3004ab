#pragma once

#include "game/store/interaction/Interactable.h"
#include "game/store/interaction/Interfaces.h"

namespace game {

/// Takes empty boxes: the one in the player's hands at a tap, or one that is thrown at it.
class TrashBin : public Interactable {
public:
    static void Describe(base::TypeBuilder<TrashBin>& type);

    /// Only while the hands hold something that it takes, so that it never names its action for nothing.
    bool CanBeInteracted(InteractionSystem& system) override;
    void OnInteractionAction(InteractionSystem& system) override;
    void OnCollisionEnter(engine::Collider& other) override;

private:
    void Swallow(ITrashable& rubbish);

    Ref<SceneObject> trashPoint;
};

} // namespace game
