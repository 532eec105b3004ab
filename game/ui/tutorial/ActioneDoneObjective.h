#pragma once

#include "game/core/Enums.h"
#include "game/ui/tutorial/PlayerObjective.h"

namespace game {

class GrabbedObject;

/// Waits for an action to be done a number of times.
class ActioneDoneObjective : public PlayerObjective {
public:
    static void Describe(TypeBuilder<ActioneDoneObjective>& type);

    void SetActive() override;
    void HandleDone() override;

private:
    void OnObjectGrabbed(Ref<GrabbedObject>) { OnActionDone(ActionType::PICK_UP); }
    void OnActionDone(ActionType done);

    int actionsNumber = 1;
    ActionType actionType = ActionType::PICK_UP;

    int actionsDoneCounter = 0;
};

/// The same, with the arrow over a child that it finds by name.
class ActioneDoneWithArrowObjective : public ActioneDoneObjective {
public:
    static void Describe(TypeBuilder<ActioneDoneWithArrowObjective>& type);

    void SetActive() override;
    void HandleDone() override;

private:
    // An arrow over what the player carries would only stand in the view; it rests until that is put down.
    void OnTargetGrabbed(Ref<GrabbedObject> object);
    void OnTargetLetGo(Ref<GrabbedObject> object);

    Ref<SceneObject> objectsParent;
    Ref<SceneObject> target;
    std::string objectNameLike = "Cupboard"; ///< How the name begins.
    Vec3 arrowPosDiff{0, 0.2f, 0};
    bool fromFirst = true;
};

} // namespace game
