/*
 * Passes display requests from the game to the main UI manager and keeps player input in step with
 * what is on screen. Views that need the player to stand still lock input as they open; the modal
 * window and the salary negotiations give it back through handlers hooked to their own events,
 * while ShowInGame unlocks it for the rest. The figures shown are read afresh from the save data
 * and the store level on each update, so nothing is cached here. CheckShowMoreProductsInfo picks a
 * hint about the state of the store and sends it through the same message calls.
 */
#include "engine/render/Camera.h"
#include "game/core/LocalizationManager.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/economy/PlayerManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/workers/WorkerNPC.h"
#include "game/store/world/Environment.h"
#include "game/ui/dialogs/ModalWindowScreen.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/workers/WorkerNegotiationsScreen.h"

namespace game {
namespace {

constexpr int FirstStepWithClosedHint = 10;

/// Empty when there is nothing to say.
std::string_view StoreStateKey(bool openShopInfo) {
    // The order of the tests is the priority of the hints: night wins even over an open store, and
    // sold-out shelves matter only while the store is open. A closed store stays silent early in
    // the tutorial: step 9 gives an empty key, step 10 gives the hint.
    const Ref<Environment> world = Environment::Instance();
    if (GameTimeManager::Instance()->CurrentDayState() == DayStateType::Night)
        return "HINT_NO_NEW_CUSTOMERS";
    if (!world->IsSupermarketOpen())
        return DataSaver::Instance()->GetTutorialStep() < FirstStepWithClosedHint ? "" : "HINT_STORE_CLOSED";
    if (!world->AreMoreProductsToCheckout())
        return "HINT_ALL_PRODUCTS_SOLD";
    return openShopInfo ? "HINT_STORE_OPEN" : "";
}

} // namespace

void GameManager::UpdateUI() {
    UpdateDollars();
    UpdatePremium();
    UpdateStoreLevel();
}

void GameManager::UpdateDollars() {
    mainUIManager->UpdateDollars(DataSaver::Instance()->GetDollars());
}

void GameManager::UpdatePremium() {
    mainUIManager->UpdatePremium(DataSaver::Instance()->GetPremium());
}

void GameManager::UpdateStoreLevel() {
    const Ref<StoreLevelManager> levels = StoreLevelManager::Instance();
    // Levels are stored from 0 but shown from 1, so a stored level 0 appears as 1.
    mainUIManager->UpdateStoreLevel(levels->GetStoreLevel() + 1, levels->GetStoreLevelNormalizedProgress());
}

void GameManager::ShowInGame() {
    InteractionSystem::Instance()->LockInput(false);
    mainUIManager->ShowInGame();
}

void GameManager::OpenComputer() {
    InteractionSystem::Instance()->LockInput(true);
    mainUIManager->ShowComputerScreen();
}

void GameManager::ShowIAPStore() {
    mainUIManager->ShowBankScreen();
}

void GameManager::ShowProductsStore() {
    mainUIManager->ShowShopProductsScreen();
}

void GameManager::ShowPriceChangeLabel(const std::shared_ptr<ProductData>& product) {
    InteractionSystem::Instance()->LockInput(true);
    mainUIManager->ShowPriceChange(product);
    // When the tutorial reports that it gave its slider hint, the message must stay; otherwise
    // whatever was shown before is cleared.
    if (!TutorialManager::Instance()->ShowInitialInteractionHint(InitialIteractionHint::SetPriceUseSlider))
        HideMessage();
}

void GameManager::ShowErrorMessage(const std::string& text, bool left, float seconds) {
    mainUIManager->ShowErrorMessage(text, left, seconds);
}

void GameManager::ShowInfoMessage(const std::string& text, bool left) {
    mainUIManager->ShowInteractionInfo(text, left);
}

void GameManager::HideMessage() {
    mainUIManager->HideInteractionInfo();
}

void GameManager::ShowTutorialMessage(const std::string& title, const std::string& message) {
    mainUIManager->ShowTutorialMessage(title, message);
}

void GameManager::ShowTutorial() {
    TutorialManager::Instance()->ShowTutorial();
}

// Switches interaction and player controls together. Every lock needs a matching unlock on each
// way out of the view that asked for it.
void GameManager::SetPlayerLocked(bool locked) {
    InteractionSystem::Instance()->LockInput(locked);
    PlayerManager::Instance()->SetLockControls(locked);
}

void GameManager::ShowModalWindow(ModalWindowConfig config) {
    SetPlayerLocked(true);
    const Callback<> unlock{this, [this] { SetPlayerLocked(false); }};
    // Both outcomes must unlock, or closing the window the other way would leave the player stuck.
    // The handlers are added before Setup receives the config.
    config.Accepted += unlock;
    config.Canceled += unlock;
    mainUIManager->modalWindowScreen->Show();
    mainUIManager->modalWindowScreen->Setup(config);
}

void GameManager::StartWorkerSalaryNegotiations(const std::shared_ptr<WorkerNegotiationsContext>& context) {
    workerNegotiationsCam->Object().SetActive(true);
    // The camera holds plain pointers to the worker's object, so the context must have its
    // NPCObject set, and release clears both pointers once the talks are over.
    workerNegotiationsCam->lookAt = workerNegotiationsCam->follow = &context->NPCObject->Object();
    SetPlayerLocked(true);
    mainUIManager->workerNegotiations->Show();
    mainUIManager->workerNegotiations->Setup(context);
    HideMessage();

    const auto release = [this](const WorkerNegotiationsContext&) {
        SetPlayerLocked(false);
        workerNegotiationsCam->lookAt = workerNegotiationsCam->follow = nullptr;
        workerNegotiationsCam->Object().SetActive(false);
    };
    context->OnCompleted += {this, release};
}

std::string GameManager::GetLocalizedHint(std::string_view key) {
    return LocalizationManager::GetLocalizedString(key, false);
}

void GameManager::CheckShowMoreProductsInfo(bool openShopInfo) {
    // Only an explicit opening of the shop resets the interaction state; a routine check with
    // nothing to report leaves the current message alone.
    if (openShopInfo)
        InteractionSystem::Instance()->ResetForNewMessage();
    if (const std::string_view key = StoreStateKey(openShopInfo); !key.empty())
        ShowInfoMessage(GetLocalizedHint(key), false);
}

} // namespace game
