#include "engine/tween/PoseTweens.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/economy/PlayerManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/store/cardboxes/Cardbox.h"
#include "game/store/furniture/Furniture.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/interaction/Interfaces.h"
#include "game/store/player/PlayerObject.h"
#include "game/store/sound/SoundEngine.h"
#include "game/store/world/Environment.h"
#include "game/store/world/ObjectSpawner.h"

namespace game {
namespace {

PlayerObject& Body() {
    return *PlayerManager::Instance()->PlayerObject();
}

void LetGo(GrabbedObject& object, Vec3 direction) {
    object.Object().SetParent(Environment::Instance()->CardboxSpawner()->Object());
    object.ThrowAway(direction);
}

} // namespace

Ref<CardboxGeneral> InteractionSystem::GetGrabbedCardbox() const {
    return currentGrabbedObject.As<CardboxGeneral>();
}

Ref<ICanInteractWithOthers> InteractionSystem::Tool() const {
    return currentGrabbedObject.As<ICanInteractWithOthers>();
}

void InteractionSystem::SetCurrentGrabbedObject(Ref<GrabbedObject> object) {
    if (const Ref<GrabbedObject> old = std::exchange(currentGrabbedObject, object))
        old->OnDropped();
    // What could be aimed at with the hands as they were may not be now.
    ClearFocus();
    currentShelf = nullptr;
    if (object)
        object->OnGrabbed();
    else
        OnHandsEmptied();
}

void InteractionSystem::GrabObject(Ref<GrabbedObject> object, bool defaultGrabHandling, bool instantMove) {
    if (defaultGrabHandling)
        BringToHand(*object, instantMove);
    SetCurrentGrabbedObject(object);
    Hub().ShowAvailableActions(object->GetAvailableActions(*this));
    SoundEngine::Instance()->PlayClip(PlayerEffect::PICK_UP);
    OnObjectGrabbed(object);
}

void InteractionSystem::BringToHand(GrabbedObject& object, bool instantMove) {
    const auto* held = dynamic_cast<IHasHoldPosition*>(&object);
    const Vec3 position = held ? held->LocalHoldPosition() : object.GetGrabShift();
    const Quat rotation = held ? held->LocalHoldRotation() : Quat();
    object.Object().SetParent(grabPosition);
    if (instantMove) {
        object.Object().SetLocalPosition(position);
        object.Object().SetLocalRotation(rotation);
    } else {
        engine::TweenLocalPosition(object.Object(), position, grabTime);
        engine::TweenLocalRotation(object.Object(), rotation, grabTime);
    }
    Body().PrepareForGrabbed(true);
}

Vec3 InteractionSystem::GetThrowDirection() const {
    return AimRay().direction + Vec3::Up;
}

void InteractionSystem::ThrowGrabbedObject() {
    Body().PrepareForGrabbed(false);
    Body().HandleThrow();
    LetGo(*currentGrabbedObject, GetThrowDirection());
    ResetGrabbed();
    Hub().ShowAvailableActions({});
    SoundEngine::Instance()->PlayClip(PlayerEffect::THROW);
}

void InteractionSystem::LeaveGrabbed(Ref<GrabbedObject> object) {
    if (!object || object != currentGrabbedObject)
        return;
    LetGo(*object, {});
    ResetGrabbed();
}

void InteractionSystem::ResetGrabbed() {
    OnGrabbedThrowed(currentGrabbedObject);
    SetCurrentGrabbedObject(nullptr);
    HideInteractionInfo();
}

void InteractionSystem::PerformAction(ActionType type) {
    OnActionDone(type);
    if (currentGrabbedObject)
        PerformWithCarried(type);
    else if (type == ActionType::LEAVE && currentCheckout)
        LeaveCheckout();
}

void InteractionSystem::PerformWithCarried(ActionType type) {
    const Ref<IOpenable> openable = currentGrabbedObject.As<IOpenable>();
    const Ref<Furniture> furniture = currentGrabbedObject.As<Furniture>();
    if (type == ActionType::THROW) {
        ThrowGrabbedObject();
    } else if (type == ActionType::OPEN || type == ActionType::CLOSE) {
        type == ActionType::OPEN ? openable->Open() : openable->Close();
        Hub().ShowAvailableActions(currentGrabbedObject->GetAvailableActions(*this));
        SoundEngine::Instance()->PlayClip(PlayerEffect::OPEN);
    } else if (type == ActionType::PLACE && furniture) {
        furniture->SetOnPlace();
        ResetGrabbed();
        Hub().ShowAvailableActions({});
        SoundEngine::Instance()->PlayClip(PlayerEffect::DROP);
        GameManager::Instance()->ShowInterstitialWithoutChecks();
    } else if (type == ActionType::PLACE) {
        PlaceOnShelf();
    } else if (type == ActionType::FINISH) {
        PutToolBack();
    } else {
        currentGrabbedObject->PerformAction(type);
    }
}

void InteractionSystem::PlaceOnShelf() {
    if (!currentShelf)
        return;
    if (const std::string refusal = currentGrabbedObject->GetCanPlaceInfo(currentShelf); !refusal.empty())
        return ShowInteractionInfo(refusal);
    currentGrabbedObject->PlaceItem(currentShelf);
    ShowInteractionInfo(currentGrabbedObject->GetInfo(*this));
    SoundEngine::Instance()->PlayClip(PlayerEffect::PUT_ON_SHELF);
    TryShowPriceEdit();
}

void InteractionSystem::TryShowPriceEdit() {
    const Ref<Cardbox> box = currentGrabbedObject.As<Cardbox>();
    if (!box || box->GetProductsNumber() > 0)
        return;
    const auto product = std::dynamic_pointer_cast<ProductData>(box->GetProductData());
    if (product && !product->HasAvailablePrice())
        GameManager::Instance()->ShowPriceChangeLabel(product);
}

void InteractionSystem::PutToolBack() {
    Body().PrepareForGrabbed(false);
    Hub().ShowAvailableActions({});
    currentGrabbedObject->Object().SetParent(nullptr);
    if (const Ref<IFinishable> tool = currentGrabbedObject.As<IFinishable>())
        tool->Finish();
    SetCurrentGrabbedObject(nullptr);
}

} // namespace game
