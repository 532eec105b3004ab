/*
 * Carries a piece of furniture through a move, from the grab until it is put down or packed.
 * StartMoving claims the piece and hands it to FurnitureManager, which calls back ShowForPlacing;
 * from then on trigger contacts and the fixed update decide between them whether it may stand
 * where it is. SetOnPlace and the PACK action both end the move through EndPreview, which undoes
 * the placing colours and makes the colliders solid again. The flags grabbed and checkingStay gate
 * these steps, so a piece at rest ignores contacts and offers no actions.
 */
#include "game/store/furniture/Furniture.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/PoseTweens.h"
#include "game/core/Layers.h"
#include "game/core/economy/PlayerManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/behaviours/MaterialSaver.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/player/PlayerObject.h"
#include "game/store/world/Environment.h"

namespace game {
namespace {

constexpr float WallRange = 100;
/// Seconds that nothing must touch a piece before it may be put down.
constexpr double ClearTime = 0.2;

} // namespace

void Furniture::Describe(TypeBuilder<Furniture>& type) {
    type.Base<GrabbedObject>()
        .Field("placingHintRenderers", &Furniture::placingHintRenderers)
        .Field("rotateActions", &Furniture::rotateActions)
        .Field("checkVectors", &Furniture::checkVectors)
        .Field("checkHeight", &Furniture::checkHeight);
}

bool Furniture::SupportsLongClick() {
    return !InteractionSystem::Instance()->CurrentGrabbedObject();
}

void Furniture::StartMoving(bool isNew, bool anywhere) {
    if (grabbed)
        return;
    ShowOutline(false);
    SetCanInteract(false);
    // Set before the hand-over below, because that ends in ShowForPlacing, which lists the
    // available actions, and GetAvailableActions returns none for a piece that is not grabbed.
    grabbed = true;
    canBePlacedAnywhere = anywhere;
    InteractionSystem::Instance()->GrabObject(this, false, false);
    FurnitureManager::Instance()->SetFurnitureMoving(this, isNew);
}

void Furniture::ShowPlacingLook() {
    // Gathered anew for each move, since goods and price labels come and go; but only once a move, or the savers
    // would take the placing colours for the piece's own.
    if (previewed.empty()) {
        for (const Ref<engine::MeshRenderer>& renderer : Object().GetAllInChildren<engine::MeshRenderer>()) {
            if (std::ranges::count(placingHintRenderers, renderer) > 0)
                continue;
            previewed.push_back(renderer->Object().GetOrAdd<MaterialSaver>());
            previewed.back()->Init(renderer);
        }
    }
    ShowHints(true);
    ChangeMaterial(Environment::Instance()->PlacingMaterial(canPlace));
}

void Furniture::ShowForPlacing() {
    ShowPlacingLook();
    // As triggers the colliders report contact without pushing. Those that were solid are noted,
    // so that EndPreview does not turn a collider solid that was a trigger all along.
    for (const Ref<engine::Collider>& collider : Object().GetAllInChildren<engine::Collider>()) {
        if (!collider->IsTrigger())
            solidColliders.push_back(collider);
        collider->SetTrigger(true);
    }
    const Ref<engine::RigidBody> body = Object().GetOrAdd<engine::RigidBody>();
    body->SetKinematic(true);
    body->SetUsesGravity(false);

    checkingStay = true;
    // Called directly, since SetCanPlace passes on changes only and canPlace may already hold the
    // right value.
    ShowCanPlace();
}

void Furniture::EndPreview() {
    checkingStay = false;
    ShowHints(false);
    // Emptying both lists lets the next move gather afresh, and leaves a second call nothing to
    // restore. Goods or labels may have gone during the move, hence the null checks.
    for (const Ref<MaterialSaver>& saver : std::exchange(previewed, {})) {
        if (saver)
            saver->RestoreOriginal();
    }
    for (const Ref<engine::Collider>& collider : std::exchange(solidColliders, {})) {
        if (collider)
            collider->SetTrigger(false);
    }
}

void Furniture::SetOnPlace() {
    // The piece is saved and walked around where its turn ends, in the same write that takes its box away.
    const DataSaver::Transaction transaction;
    turning.Complete();
    grabbed = false;
    EndPreview();
    FurnitureManager::Instance()->EndDragging(this);
    canBePlacedAnywhere = false;
    SetCanInteract(true);
    SaveData(true);
}

void Furniture::ShowHints(bool shown) {
    for (const Ref<engine::MeshRenderer>& hint : placingHintRenderers)
        hint->SetEnabled(shown);
}

void Furniture::OnTriggerStay(engine::Collider& other) {
    if (!checkingStay || other.Object().Layer() == layers::Floor)
        return;
    lastStayTime = Clock::Time();
    SetCanPlace(false);
}

// A contact or a failed check blocks at once, but clearing takes time: after a last contact at
// 10.0 s, the piece becomes placeable on the first step past 10.2 s, if the wall and sight checks
// hold. This keeps the colour steady while contacts come and go.
void Furniture::OnFixedUpdate() {
    if (!checkingStay)
        return;
    if (!CheckInsideShop() || !IsInSight())
        SetCanPlace(false);
    else if (Clock::Time() - lastStayTime > ClearTime)
        SetCanPlace(true);
}

// The rays start at checkHeight and follow directions that do not turn with the piece; each must
// hit a wall within WallRange. An empty checkVectors passes.
bool Furniture::CheckInsideShop() const {
    const Vec3 origin = Object().Position() + Vec3::Up * checkHeight;
    return canBePlacedAnywhere || std::ranges::all_of(checkVectors, [&](Vec3 direction) {
               const Ray ray{origin, direction.Normalized()};
               return engine::Physics::Raycast(ray, WallRange, engine::LayerMask::Of({layers::Wall})).has_value();
           });
}

// The piece slides through walls, and could never be aimed at again if it were left behind one.
bool Furniture::IsInSight() const {
    const Vec3 eyes = PlayerManager::Instance()->PlayerObject()->CameraTransform()->Position();
    const Vec3 line = Object().Position() + Vec3::Up * checkHeight - eyes;
    // Pieces bound to the shop skip this test, as the wall rays already limit where they may
    // stand.
    return !canBePlacedAnywhere || !engine::Physics::Raycast({eyes, line.Normalized()}, line.Length(),
                                                             engine::LayerMask::Of({layers::Occluder}));
}

void Furniture::SetCanPlace(bool value) {
    if (std::exchange(canPlace, value) != value)
        ShowCanPlace();
}

void Furniture::ShowCanPlace() {
    ChangeMaterial(Environment::Instance()->PlacingMaterial(canPlace));
    Hub().ShowAvailableActions(GetAvailableActions(*InteractionSystem::Instance()));
}

void Furniture::ChangeMaterial(const std::shared_ptr<engine::Material>& material) {
    for (const Ref<MaterialSaver>& saver : previewed) {
        if (saver)
            saver->SetNewMaterial(material);
    }
}

Actions Furniture::GetAvailableActions(InteractionSystem& system) {
    if (!grabbed)
        return {};
    Actions actions = rotateActions;
    if (canPlace)
        actions.push_back(system.GetAction(ActionType::PLACE));
    if (CanBePacked())
        actions.push_back(system.GetAction(ActionType::PACK));
    return actions;
}

void Furniture::PerformAction(ActionType type) {
    if (type == ActionType::ROTATE_RIGHT) {
        Turn(90);
    } else if (type == ActionType::ROTATE_LEFT) {
        Turn(-90);
    } else if (type == ActionType::PACK && CanBePacked()) {
        EndPreview();
        FurnitureManager::Instance()->PackDraggedFurniture(this);
    }
}

// Turns add to the angle last aimed for, not to the one reached. From 90 degrees, two quick turns
// to the right aim for 180 and then 270, even if the second comes when the piece has only got to
// 120.
void Furniture::Turn(float degrees) {
    newAngle = newAngle.value_or(Object().Rotation().ToEuler().y) + degrees;
    turning.Kill();
    turning = engine::TweenRotation(Object(), Quat::Euler(0, *newAngle, 0), 0.3f);
}

} // namespace game
