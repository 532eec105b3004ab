/*
 * Two tutorial steps that count player actions reported by InteractionSystem, the second adding an
 * arrow over a scene object. SetActive subscribes and HandleDone unsubscribes, so the two must
 * stay matched. The arrow step calls its base in both, which leaves the counting to the base and
 * only the arrow to itself.
 */
#include "game/ui/tutorial/ActioneDoneObjective.h"

#include "game/store/interaction/InteractionSystem.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace game {

void ActioneDoneObjective::Describe(TypeBuilder<ActioneDoneObjective>& type) {
    type.Base<PlayerObjective>()
        .Field("actionsNumber", &ActioneDoneObjective::actionsNumber)
        .Field("actionType", &ActioneDoneObjective::actionType);
}

void ActioneDoneObjective::SetActive() {
    actionsDoneCounter = 0;
    // Picking up is a tap, not an action button.
    if (actionType == ActionType::PICK_UP)
        InteractionSystem::Instance()->OnObjectGrabbed += {this, &ActioneDoneObjective::OnObjectGrabbed};
    else
        InteractionSystem::Instance()->OnActionDone += {this, &ActioneDoneObjective::OnActionDone};
}

void ActioneDoneObjective::OnActionDone(ActionType done) {
    // The counter moves only on a matching action. With actionsNumber 2, the first match makes it
    // 1 and the second makes it 2 and completes the step.
    if (done == actionType && ++actionsDoneCounter >= actionsNumber)
        CompleteAndNotify();
}

void ActioneDoneObjective::HandleDone() {
    // Removes both handlers without asking which one SetActive added, so it relies on removal of
    // an absent handler doing nothing.
    InteractionSystem::Instance()->OnObjectGrabbed -= {this, &ActioneDoneObjective::OnObjectGrabbed};
    InteractionSystem::Instance()->OnActionDone -= {this, &ActioneDoneObjective::OnActionDone};
}

void ActioneDoneWithArrowObjective::Describe(TypeBuilder<ActioneDoneWithArrowObjective>& type) {
    type.Base<ActioneDoneObjective>()
        .Field("objectsParent", &ActioneDoneWithArrowObjective::objectsParent)
        .Field("objectNameLike", &ActioneDoneWithArrowObjective::objectNameLike)
        .Field("arrowPosDiff", &ActioneDoneWithArrowObjective::arrowPosDiff)
        .Field("fromFirst", &ActioneDoneWithArrowObjective::fromFirst);
}

void ActioneDoneWithArrowObjective::SetActive() {
    ActioneDoneObjective::SetActive();
    // Without a parent, or without a matching child below, the step still counts and completes; it
    // just shows no arrow.
    if (!objectsParent)
        return;
    std::vector<Ref<SceneObject>> children = objectsParent->Children();
    // The search takes the first match, so reversing the list makes it the last. Among Cupboard1,
    // Shelf and Cupboard2, fromFirst picks Cupboard1 and otherwise Cupboard2.
    if (!fromFirst)
        std::ranges::reverse(children);
    const auto found =
        std::ranges::find_if(children, [&](const auto& child) { return child->Name().starts_with(objectNameLike); });
    if (found == children.end())
        return;
    target = *found;
    PointArrowAt(*target, arrowPosDiff);
    InteractionSystem::Instance()->OnObjectGrabbed += {this, &ActioneDoneWithArrowObjective::OnTargetGrabbed};
    InteractionSystem::Instance()->OnGrabbedThrowed += {this, &ActioneDoneWithArrowObjective::OnTargetLetGo};
}

void ActioneDoneWithArrowObjective::HandleDone() {
    ActioneDoneObjective::HandleDone();
    InteractionSystem::Instance()->OnObjectGrabbed -= {this, &ActioneDoneWithArrowObjective::OnTargetGrabbed};
    InteractionSystem::Instance()->OnGrabbedThrowed -= {this, &ActioneDoneWithArrowObjective::OnTargetLetGo};
    TutorialManager::Instance()->HideArrow();
}

void ActioneDoneWithArrowObjective::OnTargetGrabbed(Ref<GrabbedObject> object) {
    // Compares the object itself, not its name, so grabbing another object with the same prefix
    // leaves the arrow alone.
    if (object && target && &object->Object() == target.Get())
        TutorialManager::Instance()->HideArrow();
}

void ActioneDoneWithArrowObjective::OnTargetLetGo(Ref<GrabbedObject> object) {
    // The completion test keeps the arrow from coming back when the grab itself has finished the
    // step.
    if (object && target && &object->Object() == target.Get() && !IsCompleted())
        PointArrowAt(*target, arrowPosDiff);
}

} // namespace game
