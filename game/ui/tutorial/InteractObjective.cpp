/*
 * Waits for an interaction with one of several objects, either set as a field or gathered by type
 * when the step starts. Starting subscribes to each object's event; the first interaction
 * completes the step, and the tutorial manager answers by calling HandleDone, which undoes the
 * subscriptions.
 */
#include "game/ui/tutorial/InteractObjective.h"

#include "game/store/interaction/Interactable.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace game {

void InteractObjective::Describe(TypeBuilder<InteractObjective>& type) {
    type.Base<PlayerObjective>()
        .Field("interactObjects", &InteractObjective::interactObjects)
        .Field("arrowPosDiff", &InteractObjective::arrowPosDiff);
}

void InteractObjective::SetActive() {
    if (interactObjects.empty()) {
        // With nothing to interact with no event could end the step, so it completes at once.
        CompleteAndNotify();
        return;
    }
    PointArrowAt(interactObjects.front()->Object(), arrowPosDiff);
    for (const Ref<Interactable>& object : interactObjects)
        object->OnInteractionDone += {this, &InteractObjective::OnInteractionDone};
}

void InteractObjective::OnInteractionDone() {
    LogInfo("Current tutorial step interaction!");
    CompleteAndNotify();
}

void InteractObjective::HandleDone() {
    for (const Ref<Interactable>& object : interactObjects) {
        // A reference may be empty by the time the step ends, and the others must still be
        // unsubscribed.
        if (object)
            object->OnInteractionDone -= {this, &InteractObjective::OnInteractionDone};
    }
    TutorialManager::Instance()->HideArrow();
}

void InteractableOfType::Describe(TypeBuilder<InteractableOfType>& type) {
    type.Base<InteractObjective>()
        .Field("parent", &InteractableOfType::parent)
        .Field("typeName", &InteractableOfType::typeName);
}

void InteractableOfType::SetActive() {
    // Rebuilt on each start, so objects that appear later are not watched. Finding none completes
    // the step in the base call.
    interactObjects.clear();
    for (const Ref<Component>& component : FindOfType(*parent, typeName)) {
        if (const Ref<Interactable> interactable = component.As<Interactable>())
            interactObjects.push_back(interactable);
    }
    InteractObjective::SetActive();
}

} // namespace game
