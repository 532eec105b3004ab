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
    if (done == actionType && ++actionsDoneCounter >= actionsNumber)
        CompleteAndNotify();
}

void ActioneDoneObjective::HandleDone() {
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
    if (!objectsParent)
        return;
    std::vector<Ref<SceneObject>> children = objectsParent->Children();
    if (!fromFirst)
        std::ranges::reverse(children);
    const auto target =
        std::ranges::find_if(children, [&](const auto& child) { return child->Name().starts_with(objectNameLike); });
    if (target != children.end())
        PointArrowAt(**target, arrowPosDiff);
}

void ActioneDoneWithArrowObjective::HandleDone() {
    ActioneDoneObjective::HandleDone();
    TutorialManager::Instance()->HideArrow();
}

} // namespace game
