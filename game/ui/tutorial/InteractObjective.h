#pragma once

#include "game/ui/tutorial/PlayerObjective.h"

namespace game {

class Interactable;

/// Waits for a tap on any of some objects, with the arrow over the first.
class InteractObjective : public PlayerObjective {
public:
    static void Describe(TypeBuilder<InteractObjective>& type);

    void SetActive() override;
    void HandleDone() override;

protected:
    std::vector<Ref<Interactable>> interactObjects;

private:
    void OnInteractionDone();

    Vec3 arrowPosDiff{0, 0.2f, 0};
};

/// The same for the objects of one type that are there when the step begins.
class InteractableOfType : public InteractObjective {
public:
    static void Describe(TypeBuilder<InteractableOfType>& type);

    void SetActive() override;

private:
    Ref<SceneObject> parent;
    std::string typeName = "Cardbox";
};

} // namespace game
