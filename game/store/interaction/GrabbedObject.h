#pragma once

#include "game/store/interaction/Interactable.h"

namespace engine {
class RigidBody;
}

namespace game {

class Shelf;

/// Something that the player can carry.
class GrabbedObject : public Interactable {
public:
    static void Describe(TypeBuilder<GrabbedObject>& type);

    bool IsGrabbed() const { return grabbed; }
    /// A gift box has to be claimed first: the first one is free, any other takes a rewarded video.
    void Grab(bool instantMove);
    /// The local position in the hand that puts its grab point there.
    Vec3 GetGrabShift() const;
    /// With a zero direction it just falls.
    void ThrowAway(Vec3 direction);
    void HandleCollider(bool isEnabled);

    /// Why it cannot go on that shelf; empty when it can.
    virtual std::string GetCanPlaceInfo(Ref<Shelf>) { return {}; }
    virtual void PlaceItem(Ref<Shelf>) {}
    /// An action button that the interaction system does not handle itself.
    virtual void PerformAction(ActionType) {}
    /// Runs twice for each pick-up.
    virtual void OnGrabbed() {}
    virtual void OnDropped() {}

    void OnInteractionAction(InteractionSystem& system) override;
    Actions GetAvailableActions(InteractionSystem& system) override;

protected:
    /// A loose body falls and can be pushed.
    void SetLoose(bool loose);

    Ref<SceneObject> grabedPosition;
    float throwStrength = 200; ///< Newtons.
    bool grabbed = false;

private:
};

} // namespace game
