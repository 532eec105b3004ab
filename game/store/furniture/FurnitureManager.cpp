/*
 * Restores saved furniture and runs the trip of a piece between its box and the floor. A new piece
 * leaves its box in SpawnFurnitureForPlacement and starts moving once it has landed;
 * SetFurnitureMoving then ties it to the player until EndDragging or PackDraggedFurniture lets go.
 * The box it came from stays in currentCardbox meanwhile, to be destroyed on placing or used again
 * on packing. Selling a carried furniture box is handled here too, and the save is kept in step
 * with each of these.
 */
#include "game/store/furniture/FurnitureManager.h"

#include "engine/tween/PoseTweens.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/economy/PlayerManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/behaviours/Motions.h"
#include "game/store/cardboxes/CardboxFurniture.h"
#include "game/store/furniture/Cupboard.h"
#include "game/store/furniture/DecorationObject.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/player/PlayerObject.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"

namespace game {
namespace {

// Shared by the tweens and by the wait that follows them, so that moving starts when the piece
// lands.
constexpr float JumpTime = 0.4f;

SceneObject& Player() {
    return PlayerManager::Instance()->PlayerObject()->Object();
}

Supermarket& Building() {
    return *Environment::Instance()->GetSupermarket();
}

} // namespace

void FurnitureManager::Describe(TypeBuilder<FurnitureManager>& type) {
    type.Field("allFurnitureData", &FurnitureManager::allFurnitureData)
        .Field("forwardDifference", &FurnitureManager::forwardDifference);
}

std::vector<std::shared_ptr<FurnitureData>> FurnitureManager::GetCatalogue(bool decorations) const {
    auto entries = allFurnitureData;
    std::erase_if(entries, [&](auto& data) { return (data->StorageType() == StorageType::Decoration) != decorations; });
    return entries;
}

std::shared_ptr<FurnitureData> FurnitureManager::GetFurnitureDataById(int id) const {
    const auto found = std::ranges::find(allFurnitureData, id, &FurnitureData::ProductId);
    return found != allFurnitureData.end() ? *found : nullptr;
}

std::shared_ptr<FurnitureData> FurnitureManager::GetFurnitureByType(StorageType type, bool reverse) const {
    std::shared_ptr<FurnitureData> found;
    for (const auto& data : allFurnitureData) {
        // Without reverse the first match stays; with it each later match replaces the one before.
        // For matches A, B and C that gives A or C.
        if (data->StorageType() == type && (reverse || !found))
            found = data;
    }
    return found;
}

void FurnitureManager::SpawnInitialFurniture() {
    RestoreCupboards();
    RestoreDecorations();
    // Done once, after all the pieces stand, rather than for each of them.
    Building().UpdateNavmesh();
}

void FurnitureManager::RestoreCupboards() {
    for (const auto& record : DataSaver::Instance()->LoadShelves()) {
        const auto data = GetFurnitureDataById(record->FurnitureTypeId);
        // A record whose id is unknown to the catalogue, or belongs to a decoration, is passed
        // over along with its stock.
        if (!data || data->StorageType() == StorageType::Decoration)
            continue;
        const Ref<Cupboard> cupboard = data->ProductTemplate().Instantiate<Cupboard>(
            record->FurniturePosition, Quat::Euler(record->FurnitureRotation));
        cupboard->SetFurnitureData(data);
        cupboard->SetFurnitureId(record->FurnitureIndex);
        Building().AddNewFurnitureIfNeeded(cupboard);
        for (const auto& row : record->Products)
            cupboard->AddProducts(row.productDataId, row.productCount, row.shelfIndex);
    }
}

void FurnitureManager::RestoreDecorations() {
    const Ref<SceneObject> container = Environment::Instance()->GetDecorationContainer();
    for (const auto& record : DataSaver::Instance()->GetDecorationsDatas()) {
        const auto data = GetFurnitureDataById(record->DecorationId);
        if (!data || data->StorageType() != StorageType::Decoration) {
            // Records are named by their object's index, so one that is skipped must still take up its place.
            SceneObject::Create("UnknownDecoration", container);
            // With records A, B and C in a container that starts empty, and B unknown, the empty
            // object takes index 1 and C still gets index 2.
            continue;
        }
        const Ref<DecorationObject> decoration = data->ProductTemplate().Instantiate<DecorationObject>(
            record->DecorationPosition, record->DecorationRotation, container);
        decoration->SetFurnitureData(data);
        decoration->SetFurnitureId(record->DecorationId);
        Building().AddNewFurnitureIfNeeded(decoration);
    }
}

Ref<SceneObject> FurnitureManager::SpawnFurnitureForPlacement(const std::shared_ptr<FurnitureData>& data,
                                                              Vec3 boxPosition, Ref<CardboxGeneral> box) {
    currentCardbox = box;
    const Vec3 forward = Player().Forward();
    // Square to the room, and turned round so that its front, where customers stand, faces the player.
    const int quarterTurns = base::RoundToInt(Player().Rotation().ToEuler().y / 90) + 2;
    // A player facing 100 degrees gives 1 + 2 quarter turns, so the piece stands at 270; one
    // facing 0 gives 180.
    const Ref<Furniture> piece = data->ProductTemplate().Instantiate<Furniture>(
        boxPosition + forward * 0.1f, Quat::Euler(0, static_cast<float>(quarterTurns * 90), 0), Object());
    piece->SetFurnitureData(data);
    piece->SetCanInteract(false);
    piece->ShowPlacingLook();

    SceneObject& object = piece->Object();
    engine::TweenJump(object, (Player().Position() + forward * forwardDifference).WithY(0), 0.6f, JumpTime);
    // The full scale is read here as the target, so this must come before the scale is set to
    // zero.
    engine::TweenScale(object, object.LocalScale(), JumpTime);
    object.SetLocalScale(Vec3::Zero);
    StartMovingWhenLanded(piece);
    return object;
}

Routine FurnitureManager::StartMovingWhenLanded(Ref<Furniture> piece) {
    // The hands look empty meanwhile, but whatever they picked up would be lost when the piece takes them.
    InteractionSystem::Instance()->LockInput(true);
    co_await Seconds(JumpTime);
    InteractionSystem::Instance()->LockInput(false);
    // Brings any tween that is still running to its end, so that the piece has its full size and
    // landing place before it begins to follow the player.
    engine::CompleteTweens(piece->Object());
    piece->StartMoving(true, piece->GetFurnitureData()->CanBePlacedAnywhere());
}

void FurnitureManager::SetFurnitureMoving(Ref<Furniture> piece, bool isNew) {
    spawnedFurniture = piece;
    hasNewFurniture = isNew;
    piece->Object().Add<FixedReferencedPosition>()->SetReferenced(Player(), 0);
    piece->ShowForPlacing();
}

void FurnitureManager::EndDragging(Ref<Furniture> piece) {
    for (const auto& follower : piece->Object().GetAll<FixedReferencedPosition>()) {
        follower->SetEnabled(false);
        follower->Remove();
    }
    spawnedFurniture = {};
    // Set only for a piece fresh from its box, so moving one that already stood in the store
    // destroys nothing.
    if (const Ref<CardboxGeneral> box = std::exchange(currentCardbox, {}))
        box->Object().Destroy();
    // Raised last, so that listeners already find SpawnedFurniture empty and the box let go.
    OnNewFurniturePlaced(piece, hasNewFurniture);
}

void FurnitureManager::PackDraggedFurniture(Ref<Furniture> piece) {
    Environment& world = *Environment::Instance();
    const auto& data = piece->GetFurnitureData();
    // A piece not yet placed goes back into the box it came from; one picked up from the floor
    // needs a new box.
    Ref<CardboxGeneral> box = std::exchange(currentCardbox, {});
    if (!box)
        box = world.SpawnCardbox(data->CardboxTemplate(), data, 1);
    box->RestoreScale();
    box->Close();
    box->Grab(true);
    spawnedFurniture = {};

    // Removing the record writes the save, which must hold the box by then.
    world.SaveCardboxes(false);
    Building().RemoveFurniture(piece);
    // Cupboards and decorations have separate records, so the type of the piece decides which kind
    // is removed.
    if (piece.As<Cupboard>())
        DataSaver::Instance()->RemoveShelf(piece);
    else
        DataSaver::Instance()->RemoveDecoration(piece);
    piece->Object().SetActive(false);
    piece->Object().Destroy();
    // Customers would go on walking around the place where it stood, or stay shut in by it.
    Building().UpdateNavmesh();
}

int FurnitureManager::SellFurnitureCardboxPricePercent() {
    return base::RoundToInt(SellFurnitureCardboxPriceMultiplier * 100);
}

int FurnitureManager::GetRefund(const FurnitureData& data) {
    // A price of 25 gives 18.75, which is refunded as 19 dollars.
    return base::RoundToInt(data.GetPrice() * SellFurnitureCardboxPriceMultiplier);
}

bool FurnitureManager::SellCurrentGrabbedFurnitureCardbox(Ref<CardboxFurniture> box) {
    InteractionSystem& hands = *InteractionSystem::Instance();
    // The box may have left the player's hands since the sale was offered; then nothing is paid.
    if (!box || box != hands.GetGrabbedCardbox())
        return false;

    // Holds the removal of the box and the refund together in one write, so that neither is saved
    // without the other.
    const DataSaver::Transaction transaction;
    box->Object().Destroy();
    hands.ResetGrabbed();
    PlayerManager::Instance()->PlayerObject()->PrepareForGrabbed(false);
    // The refund writes the save, which must no longer hold the box.
    Environment::Instance()->SaveCardboxes(false);
    GameManager::Instance()->IncreaseDollars(static_cast<float>(GetRefund(*box->CurrentFurnitureData())));
    Hub().ShowAvailableActions({});
    return true;
}

} // namespace game
