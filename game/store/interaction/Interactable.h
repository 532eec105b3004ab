#pragma once

#include "game/store/interaction/ActionData.h"

namespace engine {
class Outline;
}

namespace game {

class InteractionSystem;

/// Something in the world that the player can aim at and tap.
class Interactable : public Component {
public:
    static void Describe(TypeBuilder<Interactable>& type);

    /// Raised just before the tap action runs.
    Event<> OnInteractionDone;

    ActionType DefaultAction() const { return defaultAction; }
    bool AutoLoseFocusOnInteraction() const { return autoLoseFocusOnInteraction; }
    bool CanInteractWithoutAim() const { return canInteractWithoutAim; }
    void SetCanInteract(bool value) { canInteract = value; }
    /// Also marks it as ready, or not, for a tap.
    void ShowOutline(bool flag);

    /// A press: the tap action, or for an object that acts on release, the start of timing the press.
    virtual void OnInteraction(InteractionSystem& system);
    /// The tap action, at once.
    void Interaction(InteractionSystem& system);
    virtual void OnInteractionAction(InteractionSystem& system) = 0;

    virtual bool CanBeInteracted(InteractionSystem& system);
    virtual bool IsReadyForInteraction(InteractionSystem&) { return readyForInteraction; }
    /// What the bottom message names while it is aimed at.
    virtual std::shared_ptr<ActionData> GetDefaultAction(InteractionSystem& system);
    virtual Actions GetAvailableActions(InteractionSystem& system);
    /// A hint while it is carried; empty for none.
    virtual std::string GetInfo(InteractionSystem&) { return {}; }

    /// Its tap action is taken at the press because it then times the press itself.
    virtual bool TimesItsPress() { return interactionOnMouseUp; }
    virtual bool SupportsLongClick() { return false; }
    virtual void HandleLongClick() {}
    /// Its default action is named even while it cannot be tapped.
    virtual bool ShouldDisplayLongClickInteractionHint() { return false; }

protected:
    virtual void ShowOutlineImpl(bool flag);
    /// Sets `outline`.
    virtual void FindOutlineImpl();
    /// Times the press that has just begun: lifting the finger is a tap, moving it cancels, holding it is a long press.
    void StartLongClickCheck();
    bool IsCheckingLongClick() const { return longClickCheck.IsRunning(); }
    /// The last timed press ended by lifting the finger, not by moving it or by a long press.
    bool LastPressWasATap() const { return lastPressWasATap; }

    ActionType defaultAction{};
    bool needOutline = true;
    bool canInteractWithoutAim = false;
    bool autoLoseFocusOnInteraction = true;
    bool interactionOnMouseUp = false;
    float longClickTime = 1.5f; ///< Seconds.
    Ref<SceneObject> toOutline;
    bool destroyOutlineEachTime = false;
    bool canInteract = true;

    Ref<engine::Outline> outline;
    bool readyForInteraction = false;

private:
    Routine CheckLongClick();

    Routine longClickCheck;
    bool lastPressWasATap = false;
};

} // namespace game
