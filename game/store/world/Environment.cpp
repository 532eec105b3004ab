/*
 * Ties the store's world to its saves, its price labels and its boxes waiting for delivery. Events
 * from the dirt spawners and the furniture manager, wired up in OnStarted, lead to saves. Each
 * update drops the boxes that are due and matches the labels' colliders to the player's hands.
 * Saving empties the same queue of boxes first. The rest passes requests on to the supermarket or
 * the spawners, or adds up what they report.
 */
#include "game/store/world/Environment.h"

#include "engine/render/Lights.h"
#include "engine/render/Material.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/save/DataSaver.h"
#include "game/store/behaviours/Info3dObject.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/checkout/PriceLabel.h"
#include "game/store/furniture/DecorationObject.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/upkeep/BlotsSpawner.h"
#include "game/store/upkeep/TrashSpawner.h"
#include "game/store/world/ObjectSpawner.h"
#include "game/store/world/Supermarket.h"

namespace game {
namespace {

constexpr int RunsBeforePromotion = 4;

} // namespace

void Environment::Describe(TypeBuilder<Environment>& type) {
    type.Field("supermarket", &Environment::supermarket)
        .Field("cardboxSpawner", &Environment::cardboxSpawner)
        .Field("blotsSpawner", &Environment::blotsSpawner)
        .Field("trashSpawner", &Environment::trashSpawner)
        .Field("decorationsContainer", &Environment::decorationsContainer)
        .Field("crossPromoStands", &Environment::crossPromoStands)
        .Field("priceTemplate", &Environment::priceTemplate)
        .Field("cashTemplate", &Environment::cashTemplate)
        .Field("cardTemplates", &Environment::cardTemplates)
        .Field("infoTemplate", &Environment::infoTemplate)
        .Field("placingFurnitureMaterial", &Environment::placingFurnitureMaterial)
        .Field("placingFailFurnitureMaterial", &Environment::placingFailFurnitureMaterial)
        .Field("mainLight", &Environment::mainLight)
        .Field("shopPointLight", &Environment::shopPointLight)
        .Field("skybox", &Environment::skybox)
        .Field("cardoxMinSpawnTimeout", &Environment::cardoxMinSpawnTimeout);
}

void Environment::OnCreated() {
    Singleton::OnCreated();
    DataSaver::OnDataLoaded() += {this, &Environment::OnDataLoaded};
}

void Environment::OnStarted() {
    FurnitureManager::Instance()->OnNewFurniturePlaced += {this, &Environment::OnFurniturePlaced};

    // One callback serves both events, so the save follows a blot's coming and its going alike.
    const Callback<> saveBlots{this, [this] { SaveBlots(false); }};
    blotsSpawner->BlotWasSpawned += saveBlots;
    blotsSpawner->BlotWasCleaned += saveBlots;
    const Callback<> saveTrash{this, [this] { SaveTrash(false); }};
    trashSpawner->TrashWasSpawned += saveTrash;
    trashSpawner->TrashWasCollected += saveTrash;
}

void Environment::OnDataLoaded() {
    // The stands appear from a count of 4 on: 3 returns here, 4 does not.
    if (DataSaver::Instance()->GetGameRuns() < RunsBeforePromotion)
        return;
    for (const Ref<SceneObject>& stand : crossPromoStands)
        stand->SetActive(true);
}

void Environment::OnUpdate() {
    // Boxes leave in the order they were queued, so one that is due still waits for those ahead of
    // it. A long frame drops several: with boxes due 0.1, 0.2, 0.3 and 0.4 s after the first, an
    // update at 0.35 s delivers three.
    while (!waitingBoxes.empty() && waitingBoxes.front().due <= Clock::Time())
        DeliverWaitingBox();

    // A label must not get between full hands and the shelf behind it.
    const bool handsEmpty = !InteractionSystem::Instance()->CurrentGrabbedObject();
    // Acts on a change only, as the call goes through every label.
    if (handsEmpty != priceCollidersOn)
        TurnPriceColliders(handsEmpty);
}

void Environment::SaveData(bool force) {
    // Their order has left the save already.
    while (!waitingBoxes.empty())
        DeliverWaitingBox();
    supermarket->SaveData(false);
    SaveCardboxes(force);
}

void Environment::LoadBlots() {
    blotsSpawner->Restore(DataSaver::Instance()->LoadBlots());
}

void Environment::LoadTrash() {
    trashSpawner->Restore(DataSaver::Instance()->LoadTrash());
}

void Environment::SaveBlots(bool force) {
    DataSaver::Instance()->SaveBlots(blotsSpawner->GetSaveData(), force);
}

void Environment::SaveTrash(bool force) {
    DataSaver::Instance()->SaveTrash(trashSpawner->GetSaveData(), force);
}

void Environment::CleanAllBlots() {
    blotsSpawner->CleanAllBlots();
}

void Environment::CollectAllTrash() {
    trashSpawner->CollectAll();
}

void Environment::AddPriceLabel(const std::shared_ptr<ProductData>& product, Ref<PriceLabel> label) {
    // The key is the address of the product data, so a label is found again only through the same
    // object, and the map does not keep that object alive.
    priceLabels[product.get()].push_back(label);
    // A label added while the hands are full must start with its collider off, since OnUpdate does
    // nothing until the hands change.
    label->SetColliderEnabled(priceCollidersOn);
}

void Environment::RemovePriceLabel(const std::shared_ptr<ProductData>& product, Ref<PriceLabel> label) {
    // An unknown label is no error; for an unknown product this leaves an empty list behind.
    std::erase(priceLabels[product.get()], label);
}

void Environment::UpdatePrices(const std::shared_ptr<ProductData>& product, float price) {
    for (const Ref<PriceLabel>& label : priceLabels[product.get()])
        label->UpdatePrice(price, !product->HasAvailablePrice());
}

void Environment::TurnPriceColliders(bool enabled) {
    // AddPriceLabel and OnUpdate both go by this flag, so it has to change together with the
    // colliders. A call that disagrees with the player's hands lasts until the next update, which
    // turns them back.
    priceCollidersOn = enabled;
    for (const auto& [product, labels] : priceLabels) {
        for (const Ref<PriceLabel>& label : labels)
            label->SetColliderEnabled(enabled);
    }
}

Ref<SceneObject> Environment::CreateCard() const {
    return Random::Pick(cardTemplates).Instantiate();
}

Ref<Info3dObject> Environment::CreateInfo(Vec3 position) const {
    return infoTemplate.Instantiate<Info3dObject>(position, {});
}

bool Environment::IsSupermarketOpen() const {
    return supermarket->IsOpen();
}

void Environment::SetSupermarketOpen(bool open) {
    supermarket->SetOpen(open);
}

// The flag is ignored, so a new piece and any other take the same steps.
void Environment::OnFurniturePlaced(Ref<Furniture> piece, bool) {
    supermarket->AddNewFurnitureIfNeeded(piece);
    supermarket->UpdateNavmesh();
    SaveCardboxes(false);
}

float Environment::CalculateIncomeBoostFromDecorations() const {
    float boost = 0;
    for (const Ref<DecorationObject>& decoration : supermarket->GetDecorations())
        boost += decoration->GetDecorationIncomeBoost();
    // The cap applies to the sum, not to each piece: 3, 4 and 2.5 make 9.5 and give 8, which
    // IsMaximumIncomeBoost counts as the maximum. Without decorations the boost is 0.
    return std::min(boost, MaxIncomeBoost);
}

bool Environment::AreMoreProductsToCheckout() const {
    // The queues are looked at only when no cupboard part is reported full.
    return !supermarket->GetFullCupboardParts().empty() ||
           std::ranges::any_of(supermarket->GetCheckouts(), [](auto& each) { return each->GetQueueLength() > 0; });
}

} // namespace game
