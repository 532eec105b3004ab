#pragma once

#include "engine/physics/Shape.h"
#include "game/core/Singleton.h"
#include "game/store/interaction/GrabbedObject.h"

#include <map>
#include <optional>

namespace engine {
class Camera;
}

namespace game {

class CardboxGeneral;
class Checkout;
class ICanInteractWithOthers;

/// Turns the player's aim, taps and action buttons into what happens in the world, and holds what they carry.
class InteractionSystem : public Singleton<InteractionSystem> {
public:
    static void Describe(TypeBuilder<InteractionSystem>& type);
    /// Pixels that a finger may travel and still be pressing.
    static float PressScope();

    /// Raised first by every action button.
    Event<ActionType> OnActionDone;
    Event<Ref<GrabbedObject>> OnObjectGrabbed;
    /// The carried object has left the hands, unless it is a tool that was put back.
    Event<Ref<GrabbedObject>> OnGrabbedThrowed;
    /// The hands are empty again, whichever way.
    Event<> OnHandsEmptied;

    std::shared_ptr<ActionData> GetAction(ActionType type) const;
    void PerformAction(ActionType type);
    void TriggerOnActionDone(ActionType type) { OnActionDone(type); }

    /// While it is locked, aim and taps do nothing. Unlocking drops the bottom message and the focus, so that the next
    /// aim names afresh what the player looks at.
    void LockInput(bool locked);
    bool IsInputLocked() const { return inputLocked; }
    void ShowAim(bool show);
    Ref<Interactable> Focus() const { return toInteract; }
    /// Starts moving a piece of furniture.
    void HandleLongClicked(Ref<Interactable> target);

    // The hands

    Ref<GrabbedObject> CurrentGrabbedObject() const { return currentGrabbedObject; }
    Ref<CardboxGeneral> GetGrabbedCardbox() const;
    /// Without the default handling, the caller sees to where the object is.
    void GrabObject(Ref<GrabbedObject> object, bool defaultGrabHandling, bool instantMove);
    void ThrowGrabbedObject();
    /// Lets it fall, if it is what is carried.
    void LeaveGrabbed(Ref<GrabbedObject> object);
    /// Empties the hands of something that has been dealt with already.
    void ResetGrabbed();
    /// The shelf that a carried box is aimed at.
    Ref<Shelf> GetCurrentShelf() const { return currentShelf; }

    // The checkout

    Ref<Checkout> CurrentCheckout() const { return currentCheckout; }
    void SetCurrentCheckout(Ref<Checkout> checkout);
    bool CanScanProduct(Ref<Checkout> checkout) const;

    // The bottom message

    /// An empty text hides it.
    void ShowInteractionInfo(const std::string& text);
    void HideInteractionInfo();
    /// Lets a message from elsewhere stand for a while, unless the player aims at something.
    void ResetForNewMessage();

private:
    void OnCreated() override;
    void OnUpdate() override;
    void OnLateUpdate() override { KeepLoadClear(); }

    Ray AimRay() const;
    void UpdateAim();
    void FocusOn(Interactable& target);
    void Refuse(Interactable& target);
    void ClearFocus();
    void UpdateCurrentShelf(Ref<Shelf> shelf);
    bool CanHideMessage() const;
    void ShowKey(const std::string& key);

    /// What the pointer is on; `inSight` is false when something that hides from the aim stands before it.
    struct Touch {
        Ref<Interactable> object;
        bool inSight = false;
    };
    Touch Touched() const;
    static bool IsHidden(const Ray& ray, float distance);
    bool AnswersOffTheAim(const Touch& touch) const;
    void Press();
    void Tap();
    void Use(Interactable& target);

    Ref<ICanInteractWithOthers> Tool() const;
    void SetCurrentGrabbedObject(Ref<GrabbedObject> object);
    void BringToHand(GrabbedObject& object, bool instantMove);
    /// Draws the hand in towards the eyes for as long as what it holds would stand in a wall or a fixture there, but
    /// never so far that it leaves the view.
    void KeepLoadClear();
    Vec3 GetThrowDirection() const;
    void PerformWithCarried(ActionType type);
    void PlaceOnShelf();
    void TryShowPriceEdit();
    void PutToolBack();
    void LeaveCheckout();

    Ref<SceneObject> rayStart;
    Ref<SceneObject> rayPoint;
    Ref<SceneObject> aimMarker;
    Ref<engine::Camera> playerCamera;
    Ref<SceneObject> grabPosition;
    float interactionDistance = 30; ///< Metres.
    float grabTime = 0.3f;          ///< Seconds.
    Actions objectActions;

    std::map<ActionType, std::shared_ptr<ActionData>> actionsMap;
    Ref<Interactable> toInteract;
    Ref<GrabbedObject> currentGrabbedObject;
    Ref<Shelf> currentShelf;
    Ref<Checkout> currentCheckout;
    Vec3 handRest;           ///< Where the hand is held when nothing is in the way, in the eyes' space.
    bool loadAtHand = false; ///< What is carried sits at the hand point, rather than in a pose of its own.
    std::vector<engine::Shape> loadShapes; ///< What is carried, as it would stand with the hand at rest.
    bool inputLocked = false;
    /// Where a press began whose tap waits for the finger to lift; moving it further than `PressScope` makes it a drag.
    std::optional<Vec2> tapPressedAt;
    bool aimShowing = true;
    bool foundInteracted = false;
    double messageTime = 0;
};

} // namespace game
