#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/PoseTweens.h"
#include "game/core/Layers.h"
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

#include <algorithm>
#include <limits>

namespace game {
namespace {

PlayerObject& Body() {
    return *PlayerManager::Instance()->PlayerObject();
}

/// Steps between the hand's usual place and the nearest to the eyes that it may come, tried in turn.
constexpr int HandPullSteps = 16;
/// Sideways shifts of the hand that are tried in turn, in metres, none first.
constexpr float HandSteps[] = {0, 0.06f, -0.06f, 0.12f, -0.12f, 0.18f, -0.18f};
/// How far ahead of the eyes the nearest part of a load drawn in stays, in metres: beyond the camera's near plane at
/// 0.05, and near enough that an open box fits between the eyes and a wall that the carrying body stands against.
constexpr float LoadNearestAhead = 0.06f;

/// What does not give way: walls, floors, fixtures and furniture, unlike boxes that lie loose.
bool IsFixed(const engine::Collider& collider) {
    const Ref<engine::RigidBody> body = collider.Body();
    return !collider.IsTrigger() && !collider.IsCharacter() && (!body || body->IsKinematic());
}

bool IsClear(const std::vector<engine::Shape>& shapes, Vec3 shift, const SceneObject& load) {
    for (engine::Shape shape : shapes) {
        shape.center += shift;
        for (const Ref<engine::Collider>& other :
             engine::Physics::Overlap(shape, engine::Physics::CollidingWith(layers::Player))) {
            if (IsFixed(*other) && !other->Object().IsWithin(load))
                return false;
        }
    }
    return true;
}

/// Around what is drawn of the load itself, leaving out the goods that it holds, which may be on their way in or out:
/// an open box's flaps hang well outside its collider.
std::optional<engine::Shape> DrawnShape(const GrabbedObject& load) {
    const base::Affine world = load.Object().World(), toLoad = world.Inverse();
    Bounds drawn;
    load.Object().ForEachInChildren<engine::MeshRenderer>([&](const Ref<engine::MeshRenderer>& renderer) {
        if (!renderer->IsEnabled() || !renderer->GetMesh() ||
            renderer->Object().GetInParent<Interactable>().Get() != &load)
            return;
        drawn.Include(renderer->Joints().empty()
                          ? renderer->GetMesh()->LocalBounds().Transformed(toLoad * renderer->Object().World())
                          : renderer->WorldBounds().Transformed(toLoad));
    });
    if (drawn.IsEmpty())
        return std::nullopt;
    const Vec3 scale{world.x.Length(), world.y.Length(), world.z.Length()};
    return engine::Shape{world.Point(drawn.Center()), load.Object().Rotation(), drawn.Size() / 2 * scale, false};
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
    loadAtHand = !held;
    if (instantMove) {
        object.Object().SetLocalPosition(position);
        object.Object().SetLocalRotation(rotation);
    } else {
        engine::TweenLocalPosition(object.Object(), position, grabTime);
        engine::TweenLocalRotation(object.Object(), rotation, grabTime);
    }
    Body().PrepareForGrabbed(true);
}

void InteractionSystem::KeepLoadClear() {
    const Ref<SceneObject> eyes = grabPosition->Parent();
    const Vec3 rest = eyes->World().Point(handRest);
    const Ref<GrabbedObject> load = currentGrabbedObject;
    if (!load || !loadAtHand || !load->Object().IsWithin(*grabPosition)) {
        if (grabPosition->Position() != rest)
            grabPosition->SetLocalPosition(handRest);
        return;
    }
    // The shapes as they would stand with the hand at rest: its colliders, and what is drawn of it.
    const Vec3 fromHand = rest - grabPosition->Position();
    // The list is kept from frame to frame, so that carrying takes no fresh memory each frame.
    loadShapes.clear();
    load->Object().ForEachInChildren<engine::Collider>(
        [&](const Ref<engine::Collider>& collider) { loadShapes.push_back(collider->WorldShape()); }, true);
    if (const std::optional<engine::Shape> drawn = DrawnShape(*load))
        loadShapes.push_back(*drawn);
    Bounds extent;
    for (engine::Shape& shape : loadShapes) {
        shape.center += fromHand;
        extent.Include(shape.WorldBounds());
    }
    if (loadShapes.empty())
        return grabPosition->SetLocalPosition(handRest);
    // Straight towards the eyes the load keeps its place on the screen and only grows; drawn back level it would sink
    // below the bottom edge, and past the eyes it would not be drawn at all. It stops while all of it is still ahead,
    // which leaves it in sight even where it cannot get clear.
    const Vec3 eye = rayStart->Position(), toEye = eye - extent.Center();
    const Vec3 forward = eyes->Forward();
    float nearest = std::numeric_limits<float>::max();
    for (const engine::Shape& shape : loadShapes) {
        const base::Affine frame = shape.Frame();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
            nearest = std::min(nearest, Dot(frame.Point(at) - eye, forward));
        }
    }
    const float closing = -Dot(toEye, forward);
    const float furthest = closing > 0 ? std::clamp((nearest - LoadNearestAhead) / closing, 0.0f, 1.0f) : 0.0f;
    // Beside a wall a step to the other side clears it sooner, and still shows the load.
    const Vec3 right = eyes->Right();
    for (const float aside : HandSteps) {
        for (int step = 0; step <= HandPullSteps; ++step) {
            const Vec3 tried = toEye * (furthest * static_cast<float>(step) / HandPullSteps) + right * aside;
            if (IsClear(loadShapes, tried, load->Object()))
                return grabPosition->SetPosition(rest + tried);
        }
    }
    grabPosition->SetPosition(rest + toEye * furthest);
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
        // A refusal such as a full shelf was about the open box; the line now says what the box needs next. A
        // furniture box leaves the hands as it opens, and says nothing more.
        if (currentGrabbedObject.As<Cardbox>())
            ShowInteractionInfo(currentGrabbedObject->GetInfo(*this));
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
    // The last unit takes the place button with it; the aim may stay on the same shelf and never refresh the buttons.
    Hub().ShowAvailableActions(currentGrabbedObject->GetAvailableActions(*this));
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
