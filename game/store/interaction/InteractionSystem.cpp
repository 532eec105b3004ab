#include "game/store/interaction/InteractionSystem.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "game/core/Layers.h"
#include "game/core/LocalizationManager.h"
#include "game/core/Utils.h"
#include "game/core/flow/Hub.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/ShopProduct.h"
#include "game/store/customers/PaymentObject.h"
#include "game/store/furniture/Furniture.h"
#include "game/store/furniture/Shelf.h"
#include "game/store/interaction/Interfaces.h"
#include "game/ui/hud/ProductPreview.h"
#include "game/ui/tutorial/ControlsTutorialScreen.h"

namespace game {
namespace {

using engine::LayerMask;
using engine::Physics;

constexpr LayerMask InteractionLayerMask = LayerMask::Of({layers::Interactable, layers::RayOnlyInteractable});
constexpr double MessageHoldTime = 5; ///< Seconds.

} // namespace

void InteractionSystem::Describe(TypeBuilder<InteractionSystem>& type) {
    type.Field("rayStart", &InteractionSystem::rayStart).Field("rayPoint", &InteractionSystem::rayPoint);
    type.Field("aimMarker", &InteractionSystem::aimMarker).Field("playerCamera", &InteractionSystem::playerCamera);
    type.Field("grabPosition", &InteractionSystem::grabPosition).Field("grabTime", &InteractionSystem::grabTime);
    type.Field("interactionDistance", &InteractionSystem::interactionDistance);
    type.Field("objectActions", &InteractionSystem::objectActions);
}

float InteractionSystem::PressScope() {
    return static_cast<float>(engine::Application::ScreenWidth()) / 100;
}

void InteractionSystem::OnCreated() {
    Singleton::OnCreated();
    handRest = grabPosition->LocalPosition();
    for (const auto& action : objectActions) {
        if (!actionsMap.emplace(action->ActionType(), action).second)
            throw base::ArgumentError("The action " + base::NameOf(action->ActionType()) + " is listed twice.");
    }
}

std::shared_ptr<ActionData> InteractionSystem::GetAction(ActionType type) const {
    const auto found = actionsMap.find(type);
    if (found == actionsMap.end())
        throw base::ArgumentError("The action " + base::NameOf(type) + " is not listed.");
    return found->second;
}

void InteractionSystem::OnUpdate() {
    if (inputLocked) {
        tapPressedAt.reset();
        return;
    }
    if (aimShowing)
        UpdateAim();
    if (engine::Input::PointerPressed() && !Utils::IsInputOverUI())
        Press();
    else if (tapPressedAt && Distance(engine::Input::PointerPosition(), *tapPressedAt) > PressScope())
        tapPressedAt.reset();
    if (engine::Input::PointerReleased()) {
        Hub().EndLongClick();
        if (std::exchange(tapPressedAt, std::nullopt) && !Utils::IsInputOverUI())
            Tap();
    }
}

void InteractionSystem::LockInput(bool locked) {
    // Whatever the bottom line said while the world was locked came from the screen that locked it, such as the price
    // editor's hint, and the focus may have stood all that time, so the aim would not speak again on its own.
    if (inputLocked && !locked) {
        ClearFocus();
        HideInteractionInfo();
    }
    inputLocked = locked;
}

void InteractionSystem::ShowAim(bool show) {
    aimShowing = show;
    aimMarker->SetActive(show);
}

Ray InteractionSystem::AimRay() const {
    return {rayStart->Position(), (rayPoint->Position() - rayStart->Position()).Normalized()};
}

void InteractionSystem::UpdateAim() {
    const Ray aim = AimRay();
    const auto hit = Physics::Raycast(aim, interactionDistance, InteractionLayerMask);
    // The aim's own layers pass through walls, so what it meets there is out of reach: also the object that it held a
    // moment ago past a door post, which would otherwise stay outlined and take the next unit placed.
    if (!hit || IsHidden(aim, hit->distance)) {
        if (toInteract) {
            ClearFocus();
            UpdateCurrentShelf(nullptr);
        }
        if (CanHideMessage())
            HideInteractionInfo();
        return;
    }

    foundInteracted = true;
    const Ref<Interactable> target = hit->collider->Object().GetInParent<Interactable>();
    if (!target || target == toInteract)
        return;
    if (Tool() ? Tool()->CanInteractWith(*target) : target->CanBeInteracted(*this))
        FocusOn(*target);
    else
        Refuse(*target);
}

void InteractionSystem::FocusOn(Interactable& target) {
    ClearFocus();
    toInteract = target;
    const std::shared_ptr<ActionData> action = target.GetDefaultAction(*this);
    target.ShowOutline(true);
    if (const auto box = toInteract.As<CardboxGeneral>(); box && box->IsGiftBox())
        Hub().productPreview->Show(*box);

    if (action && action->ActionType() == ActionType::PUT_ON)
        UpdateCurrentShelf(toInteract.As<Shelf>());
    else
        ShowKey(Tool() ? Tool()->GetInteractionInfoKey(target) : action ? action->ActionName() : "");
}

void InteractionSystem::Refuse(Interactable& target) {
    ClearFocus();
    if (currentShelf)
        UpdateCurrentShelf(nullptr);
    const auto hint = target.ShouldDisplayLongClickInteractionHint() ? target.GetDefaultAction(*this) : nullptr;
    ShowKey(hint ? hint->ActionName() : "");
}

void InteractionSystem::ClearFocus() {
    if (const Ref<Interactable> old = std::exchange(toInteract, nullptr))
        old->ShowOutline(false);
    Hub().productPreview->Hide();
}

void InteractionSystem::UpdateCurrentShelf(Ref<Shelf> shelf) {
    currentShelf = shelf;
    if (!currentGrabbedObject || currentGrabbedObject.As<Furniture>())
        return;
    Hub().ShowAvailableActions(currentGrabbedObject->GetAvailableActions(*this));
    ShowInteractionInfo(currentGrabbedObject->GetInfo(*this));
}

bool InteractionSystem::IsHidden(const Ray& ray, float distance) {
    return Physics::Raycast(ray, distance, LayerMask::Of({layers::Occluder})).has_value();
}

InteractionSystem::Touch InteractionSystem::Touched() const {
    const Ray ray = playerCamera->ScreenPointToRay(engine::Input::PointerPosition());
    const auto hit = Physics::Raycast(ray, interactionDistance, InteractionLayerMask);
    if (!hit)
        return {};
    return {hit->collider->Object().GetInParent<Interactable>(), !IsHidden(ray, hit->distance)};
}

// A press that goes on as a drag looks round and does nothing else, so a tap waits for the finger to lift, unless
// what it lands on times the press itself, as the door sign, the computer and a shelf's long press do: they decide at
// the lift, by the travel or by the time held.
void InteractionSystem::Press() {
    const Ref<Interactable> touched = Touched().object;
    if (touched && !Tool() && touched->TimesItsPress())
        Tap();
    else
        tapPressedAt = engine::Input::PointerPosition();
}

void InteractionSystem::Tap() {
    const Touch touch = Touched();
    const Ref<Interactable> touched = touch.object;
    if (!touched)
        return;
    if (Tool()) {
        const bool reachable = touched == toInteract || AnswersOffTheAim(touch);
        if (reachable && Tool()->CanInteractWith(*touched))
            Tool()->HandleInteractionOn(*touched);
    } else if (toInteract && toInteract->CanBeInteracted(*this)) {
        if (touched != toInteract || !touched->IsReadyForInteraction(*this))
            return;
        Use(*touched);
        if (touched->AutoLoseFocusOnInteraction()) {
            ClearFocus();
            // The tap may have changed what the aim offers: a box just picked up looks for where it may go, and an
            // object that acts when the finger lifts, such as the sign, refuses until then. The bottom line follows at
            // once, and no frame names an action that has just been done or is under way.
            if (!inputLocked && aimShowing)
                UpdateAim();
        } else {
            HideInteractionInfo();
        }
    } else if (!currentGrabbedObject && AnswersOffTheAim(touch)) {
        Use(*touched);
    }
}

// A touch off the aim answers only where the aim could reach, never through a wall, and only where the player plainly
// means it. Behind the counter that is the sale, the goods on the belt and the payment in the customer's hand: the
// computer or the door sign, drawn far off behind the customer, would take the taps that missed them. The first
// lesson's hands ask for drags, and the door sign lies under the one for looking round from the pavement: a new
// player's first touch there would open the store before anything is on its shelves.
bool InteractionSystem::AnswersOffTheAim(const Touch& touch) const {
    if (!touch.object->CanInteractWithoutAim() || !touch.inSight || Hub().controlsTutorialScreen->IsVisible())
        return false;
    return !currentCheckout || touch.object.As<ShopProduct>() || touch.object.As<PaymentObject>();
}

void InteractionSystem::Use(Interactable& target) {
    target.OnInteraction(*this);
    target.ShowOutline(false);
}

void InteractionSystem::HandleLongClicked(Ref<Interactable> target) {
    // Moving furniture from behind the counter would take away the button that leaves it.
    if (!target.As<Furniture>() || currentGrabbedObject || currentCheckout)
        return;
    target->OnInteraction(*this);
    ClearFocus();
}

void InteractionSystem::SetCurrentCheckout(Ref<Checkout> checkout) {
    currentCheckout = checkout;
    ShowAim(false);
    HideInteractionInfo();
    Hub().ShowAtTill(bool(checkout));
}

bool InteractionSystem::CanScanProduct(Ref<Checkout> checkout) const {
    return checkout && checkout->PlayerInCheckout();
}

void InteractionSystem::LeaveCheckout() {
    currentCheckout->Leave();
    currentCheckout = nullptr;
    ShowAim(true);
    Hub().ShowAvailableActions({});
    Hub().ShowAtTill(false);
}

void InteractionSystem::ShowKey(const std::string& key) {
    ShowInteractionInfo(LocalizationManager::GetLocalizedString(key, true));
}

void InteractionSystem::ShowInteractionInfo(const std::string& text) {
    if (text.empty())
        HideInteractionInfo();
    else
        Hub().ShowInteractionInfo(text, false);
}

void InteractionSystem::HideInteractionInfo() {
    Hub().HideInteractionInfo();
}

void InteractionSystem::ResetForNewMessage() {
    foundInteracted = false;
    messageTime = Clock::Time();
}

bool InteractionSystem::CanHideMessage() const {
    return foundInteracted || Clock::Time() - messageTime >= MessageHoldTime;
}

} // namespace game
