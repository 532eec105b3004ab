/*
 * Moves an object between lying in the world and being carried. Grabbing switches off its collider
 * and physics before handing it to the InteractionSystem, and throwing reverses this and pushes
 * the body.
 */
#include "game/store/interaction/GrabbedObject.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "game/core/flow/GameManager.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/ui/giftbox/GiftBoxManager.h"

namespace game {

void GrabbedObject::Describe(TypeBuilder<GrabbedObject>& type) {
    type.Base<Interactable>().Field("grabedPosition", &GrabbedObject::grabedPosition);
    type.Field("throwStrength", &GrabbedObject::throwStrength);
}

void GrabbedObject::OnInteractionAction(InteractionSystem&) {
    if (!grabbed)
        Grab(false);
}

Actions GrabbedObject::GetAvailableActions(InteractionSystem& system) {
    return grabbed ? Actions{system.GetAction(ActionType::THROW)} : Actions();
}

void GrabbedObject::Grab(bool instantMove) {
    // Claiming receives a callback that enters this method again with the same argument, so the
    // box must have stopped being a gift box by then or it would be claimed once more.
    if (auto* box = dynamic_cast<CardboxGeneral*>(this); box && box->IsGiftBox())
        return GiftBoxManager::Instance()->Claim(box, {this, [=, this] { Grab(instantMove); }});

    HandleCollider(false);
    SetLoose(false);
    grabbed = true;
    readyForInteraction = canInteract = false;
    InteractionSystem::Instance()->GrabObject(this, true, instantMove);
    OnGrabbed();
}

Vec3 GrabbedObject::GetGrabShift() const {
    // A grab point at local (0, 0.2, 0) gives a shift of (0, -0.2, 0). When the object is its own
    // grab point, its local position says nothing about an offset, so there is no shift.
    return grabedPosition && &*grabedPosition != &Object() ? -grabedPosition->LocalPosition() : Vec3();
}

void GrabbedObject::ThrowAway(Vec3 direction) {
    // It may still be on its way into the hand.
    engine::KillTweens(Object());
    HandleCollider(true);
    canInteract = true;
    grabbed = false;
    // The body is ensured before SetLoose, which does nothing without one, and loosened before the
    // push, since a kinematic body does not respond to forces.
    const Ref<engine::RigidBody> rigid = Object().GetOrAdd<engine::RigidBody>();
    SetLoose(true);
    rigid->AddForce(direction * throwStrength);
}

void GrabbedObject::HandleCollider(bool isEnabled) {
    if (const auto collider = Object().GetInChildren<engine::Collider>())
        collider->SetEnabled(isEnabled);
}

void GrabbedObject::SetLoose(bool loose) {
    if (const auto rigid = Object().Get<engine::RigidBody>()) {
        rigid->SetKinematic(!loose);
        rigid->SetUsesGravity(loose);
    }
}

} // namespace game
