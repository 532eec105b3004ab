/*
 * Implements the steps that end when the store sells, receives or buys something. Most subscribe
 * to an event of a store singleton in SetActive and drop it in HandleDone; one polls the scene
 * instead. The manager calls HandleDone from within the completing notification, so a step that
 * can complete inside SetActive has to subscribe before it checks.
 */
#include "game/ui/tutorial/StoreObjectives.h"

#include "game/core/LocalizationManager.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/furniture/Furniture.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace game {

void CheckoutObjective::Describe(TypeBuilder<CheckoutObjective>& type) {
    type.Base<PlayerObjective>().Field("checkoutsNumber", &CheckoutObjective::checkoutsNumber);
}

void CheckoutObjective::SetActive() {
    GameManager::Instance()->OnCheckoutDone += {this, &CheckoutObjective::OnCheckoutDone};
}

void CheckoutObjective::HandleDone() {
    GameManager::Instance()->OnCheckoutDone -= {this, &CheckoutObjective::OnCheckoutDone};
}

void CheckoutObjective::OnCheckoutDone() {
    // The total comes from the save, so sales made before this step count as well. It is compared
    // only when a sale is done.
    if (DataSaver::Instance()->GetCheckouts() >= checkoutsNumber)
        Complete();
    // Sent after every sale, not just the last: the manager refreshes the count in the label first
    // and moves on only if the step is complete. CompleteAndNotify would stay silent until the
    // end.
    TutorialManager::Instance()->NotifyObjetiveChanged();
}

std::string CheckoutObjective::GetDesctiption() const {
    // After 3 sales of 20 this gives "3/20", which follows the localized text after a space.
    const std::string count = fmt::format("{}/{}", DataSaver::Instance()->GetCheckouts(), checkoutsNumber);
    return PlayerObjective::GetDesctiption() + " " +
           (LocalizationManager::HasRTLEnabled() ? LocalizationManager::Reverse(count) : count);
}

void HasObjectsOfType::Describe(TypeBuilder<HasObjectsOfType>& type) {
    type.Base<PlayerObjective>()
        .Field("parent", &HasObjectsOfType::parent)
        .Field("typeName", &HasObjectsOfType::typeName)
        .Field("timeoutCheck", &HasObjectsOfType::timeoutCheck);
}

Routine HasObjectsOfType::Watch() {
    // Puts the first look after SetActive has returned, so this step never completes inside that
    // call. HandleDone stops the routine if the step is left earlier.
    co_await NextFrame();
    while (FindOfType(*parent, typeName).empty())
        co_await Seconds(timeoutCheck);
    CompleteAndNotify();
}

void NewCardboxSpawned::SetActive() {
    Environment::Instance()->OnCardboxSpawned += {this, &NewCardboxSpawned::OnCardboxSpawned};
}

void NewCardboxSpawned::HandleDone() {
    Environment::Instance()->OnCardboxSpawned -= {this, &NewCardboxSpawned::OnCardboxSpawned};
}

void NewFurnitureObjective::Describe(TypeBuilder<NewFurnitureObjective>& type) {
    type.Base<PlayerObjective>().Field("alloweFurnitures", &NewFurnitureObjective::alloweFurnitures);
}

void NewFurnitureObjective::SetActive() {
    FurnitureManager::Instance()->OnNewFurniturePlaced += {this, &NewFurnitureObjective::OnFurniturePlaced};
}

void NewFurnitureObjective::HandleDone() {
    FurnitureManager::Instance()->OnNewFurniturePlaced -= {this, &NewFurnitureObjective::OnFurniturePlaced};
}

void NewFurnitureObjective::OnFurniturePlaced(Ref<Furniture> piece, bool isNew) {
    // Moving a piece that is not new does not count, nor does a storage type outside the list; an
    // empty list therefore matches nothing.
    if (isNew && std::ranges::count(alloweFurnitures, piece->GetFurnitureData()->StorageType()) > 0)
        CompleteAndNotify();
}

void NewLicenseObjective::SetActive() {
    // Subscribed before the check below, because completing there runs HandleDone at once. The
    // other way round, the handler would be added after its removal and stay behind.
    ProductManager::Instance()->OnNewLicenseBought += {this, &NewLicenseObjective::OnLicenseBought};
    if (DataSaver::Instance()->GetUnlockedLicenses().size() > 1)
        CompleteAndNotify();
}

void NewLicenseObjective::HandleDone() {
    ProductManager::Instance()->OnNewLicenseBought -= {this, &NewLicenseObjective::OnLicenseBought};
}

void NewSectionObjective::SetActive() {
    Environment::Instance()->GetSupermarket()->OnNewSectionBought += {this, &NewSectionObjective::OnSectionBought};
    // An enlargement bought before this step was reached raises no further event, so the saved
    // number has to settle it.
    if (DataSaver::Instance()->GetStoreEnlargements() > 0)
        CompleteAndNotify();
}

void NewSectionObjective::HandleDone() {
    Environment::Instance()->GetSupermarket()->OnNewSectionBought -= {this, &NewSectionObjective::OnSectionBought};
}

} // namespace game
