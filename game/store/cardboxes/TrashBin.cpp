/*
 * Takes rubbish in two ways, by an action on the box in the player's hands and by a collision with
 * a thrown one, and both end in Swallow. What may be thrown away is decided by the object itself
 * through CanBeTrashed, asked with true for the hands and false for a collision.
 */
#include "game/store/cardboxes/TrashBin.h"

#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/core/flow/GameManager.h"
#include "game/core/quests/QuestsManager.h"
#include "game/store/interaction/GrabbedObject.h"
#include "game/store/interaction/InteractionSystem.h"

namespace game {

void TrashBin::Describe(TypeBuilder<TrashBin>& type) {
    type.Base<Interactable>().Field("trashPoint", &TrashBin::trashPoint);
}

bool TrashBin::CanBeInteracted(InteractionSystem& system) {
    const Ref<ITrashable> rubbish = system.CurrentGrabbedObject().As<ITrashable>();
    return canInteract && rubbish && rubbish->CanBeTrashed(true);
}

void TrashBin::OnInteractionAction(InteractionSystem& system) {
    const Ref<ITrashable> rubbish = system.CurrentGrabbedObject().As<ITrashable>();
    if (!rubbish || !rubbish->CanBeTrashed(true))
        return;
    system.TriggerOnActionDone(ActionType::THROW);
    // The reference was taken before this call, so the box can still be swallowed after it has
    // left the hands.
    system.ThrowGrabbedObject();
    Swallow(*rubbish);
}

void TrashBin::OnCollisionEnter(engine::Collider& other) {
    if (other.Object().Layer() != layers::Interactable)
        return;
    LogInfo("Has interaction {} {}", other.Object().Name(), ToText(static_cast<float>(Clock::Time())));
    // The collider that hits may sit on a child of the box, so the search goes up through the
    // parents.
    const Ref<ITrashable> rubbish = other.Object().GetInParent<ITrashable>();
    // A box that only brushes the bin while it is carried is refused here. So is one that is
    // already shrinking, which keeps a second contact from counting for the quest again.
    if (rubbish && rubbish->CanBeTrashed(false))
        Swallow(*rubbish);
}

void TrashBin::Swallow(ITrashable& rubbish) {
    rubbish.TrashIt(trashPoint);
    QuestsManager::Instance()->CompleteQuestTarget(QuestTarget::ThrowBox, 1);
    GameManager::Instance()->ShowInterstitialWithoutChecks();
}

} // namespace game
