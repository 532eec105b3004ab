/*
 * Takes the game from start-up to play, then through nights, new days, loss of focus and a new
 * game. The cloud save's event leads to LoadData, whose own event starts ScheduledInitGame; that
 * restores the world over several frames and raises OnGameInitialized. Two flags guard the save on
 * leaving: the world is not written until DataSaver has it marked as restored, and
 * blockSavingOnLostFocus stops the write altogether. A third, shouldStart, lets the opening steps
 * happen once.
 */
#include "game/core/flow/GameManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/clock/GameDataSO.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/core/content/StoreItemsManager.h"
#include "game/core/economy/BillsManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/quests/QuestsManager.h"
#include "game/core/save/DataSaver.h"
#include "game/core/seasons/SeasonsManager.h"
#include "game/store/customers/ClientManager.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/services/StoreServicesManager.h"
#include "game/store/sound/SoundEngine.h"
#include "game/store/workers/WorkerManager.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "game/ui/ads/AdvertisingManager.h"
#include "game/ui/ads/InGameAdsManager.h"
#include "game/ui/analytics/AnalyticsManager.h"
#include "game/ui/computer/ShopScreen.h"
#include "game/ui/customisation/ShopCustomizationScreen.h"
#include "game/ui/dayend/DaySummaryScreen.h"
#include "game/ui/giftbox/GiftBoxManager.h"
#include "game/ui/rateus/RateUsManager.h"

namespace game {

MainUIManager& Hub() {
    return *GameManager::Instance()->MainUIManager();
}

void GameManager::InitializedEvent::operator+=(const Callback<>& handler) {
    handlers += handler;
    if (happened)
        handler();
}

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.Field("gameData", &GameManager::gameData).Field("mainUIManager", &GameManager::mainUIManager);
    type.Field("virtualCam", &GameManager::virtualCam)
        .Field("workerNegotiationsCam", &GameManager::workerNegotiationsCam);
    type.Method("EndDay", &GameManager::EndDay).Method("CofirmWelcomeMessage", &GameManager::CofirmWelcomeMessage);
    type.Method("NewGame", &GameManager::NewGame).Method("ShowGDPRFromOptions", &GameManager::ShowGDPRFromOptions);
    type.Method("ShowMoreGames", &GameManager::ShowMoreGames).Method("RestoreIAPs", &GameManager::RestoreIAPs);
    type.Method("ShowIAPStore", &GameManager::ShowIAPStore)
        .Method("ShowProductsStore", &GameManager::ShowProductsStore);
}

void GameManager::OnCreated() {
    Singleton::OnCreated();
    engine::Application::SetTargetFrameRate(60);
}

void GameManager::OnEnabled() {
    DataSaver::Instance()->e_OnCloudSaveInitialized += {this, &GameManager::OnCloudSaveInitialized};
}

void GameManager::OnDisabled() {
    DataSaver::Instance()->e_OnCloudSaveInitialized -= {this, &GameManager::OnCloudSaveInitialized};
}

void GameManager::OnStarted() {
    workerNegotiationsCam->Object().SetActive(false);
    SetFov();
    InitGame();
}

// A narrow screen looks higher and lower to see as much to the sides.
void GameManager::SetFov() {
    // A 16:9 screen (1.78) is under the limit of 1.89 and gets 80; a 2:1 screen keeps the angle it
    // has.
    if (engine::Application::ScreenAspect() <= 17.0f / 9)
        virtualCam->fieldOfView = 80;
}

void GameManager::InitGame() {
    GameTimeManager::e_OnDayStateChanged() += {this, &GameManager::OnDayStateChanged};
    DataSaver::OnDataLoaded() += {this, &GameManager::OnDataLoaded};
    ClientManager::Instance()->OnClientFinished += {this, &GameManager::OnClientLeft};
    const Ref<AdvertisingManager> ads = AdvertisingManager::Instance();
    ads->OnRewardedShown += {this, &GameManager::OnRewardedSuccess};
    ads->OnRewardedFailure += {this, &GameManager::OnRewardedFailed};
    ads->InitAds();
    UpdateAnalytics();
    FollowConsent();
}

// The flag is ignored: the load goes ahead whether or not the cloud save came up.
void GameManager::OnCloudSaveInitialized(bool) {
    LoadAfterCloud();
}

Task<> GameManager::LoadAfterCloud() {
    co_await base::Delay(1000);
    DataSaver::Instance()->LoadData(false);
}

void GameManager::OnDataLoaded() {
    ScheduledInitGame();
    InGameAdsManager::Instance()->Init();
}

Routine GameManager::ScheduledInitGame() {
    // The other listeners of the load go first.
    co_await NextFrame();
    co_await InitData();
    mainUIManager->blackFade->Hide();
    UpdateUI();
    // Seasons become ready in their own time, and both the opening steps and the handlers of
    // OnGameInitialized are held back for them.
    co_await Until([] { return SeasonsManager::Instance()->IsInitialized(); });
    OnInitializationDone();
    // Set before the handlers run, so IsGameInitialized() is already true for them.
    OnGameInitialized.happened = true;
    OnGameInitialized.handlers();
}

// Levels come first, since StoreLevelManager reads 0 until its own InitData. The world is then put
// back a part at a time with a frame between, which spreads the work, and the black fade stays up
// until this routine is done.
Routine GameManager::InitData() {
    const Ref<Environment> world = Environment::Instance();
    StoreLevelManager::Instance()->InitData();
    FillCatalogues();
    co_await NextFrame();

    world->GetSupermarket()->UpdateSize(true, false);
    FurnitureManager::Instance()->SpawnInitialFurniture();
    co_await NextFrame();
    world->LoadCardboxes();
    co_await NextFrame();
    world->LoadBlots();
    co_await NextFrame();
    world->LoadTrash();
    co_await NextFrame();

    OrdersManager::Instance()->InitOrders();
    // From here SaveOnExit may write the world. Marked any earlier, a loss of focus halfway would
    // save a half-filled store over the full one. UpdateTimePassed below also needs the mark:
    // without it, it returns before the orders catch up.
    DataSaver::Instance()->MarkWorldRestored();
    world->GetSupermarket()->ReturnGoodsLeftWithCustomers();
    UpdateTimePassed();
    StoreServicesManager::Instance()->Init();
    if (const Ref<WorkerManager> workers = WorkerManager::Instance())
        workers->RestoreShift();
    StoreItemsManager::Instance()->Init();
    BillsManager::Instance()->InitData();
    RateUsManager::Instance()->InitData();
    GiftBoxManager::Instance()->InitData();
}

void GameManager::FillCatalogues() {
    std::vector<std::shared_ptr<FurnitureData>> cupboards, decorations;
    for (const auto& piece : FurnitureManager::Instance()->AllFurnitureData())
        (piece->StorageType() == StorageType::Decoration ? decorations : cupboards).push_back(piece);

    ShopScreen& computer = *mainUIManager->shopScreen;
    computer.InitStoreProducts(ProductManager::Instance()->GetAllProducts());
    computer.InitFurnitureProducts(cupboards);
    computer.InitDecorationsProducts(decorations);
    computer.InitLicenses(ProductManager::Instance()->LicensedProducts());
    computer.InitServices(StoreServicesManager::Instance()->Services());
    computer.InitStoreItems(StoreItemsManager::Instance()->Items());
}

// The exchange clears the flag as it reads it, so if the data is loaded again the world is set up
// but the game is not started or reported twice. Clearing it also lets OnDayStateChanged begin to
// report days.
void GameManager::OnInitializationDone() {
    if (!std::exchange(shouldStart, false))
        return;
    // Read before HandleGameStarted raises the count. On a first run the count waits until the
    // welcome is confirmed, so a player who quits before that is welcomed again.
    const bool firstRun = DataSaver::Instance()->GetGameRuns() == 0;
    if (firstRun)
        AnalyticsManager::Instance()->ReportCV(0, false);
    AnalyticsManager::Instance()->ReportCV(1, false);
    if (firstRun)
        mainUIManager->ShowWelcome();
    else
        HandleGameStarted(true);
}

void GameManager::CofirmWelcomeMessage() {
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
    // OnDayStateChanged reports nothing during start-up, so a new player's first day is reported
    // here.
    AnalyticsManager::Instance()->ReportDayStart(DataSaver::Instance()->GetDayNumber());
    HandleGameStarted(false);
    mainUIManager->shopCustomizationScreen->InitialShow();
}

void GameManager::HandleGameStarted(bool showTutorial) {
    DataSaver::Instance()->IncreaseGameRuns();
    ShowInGame();
    if (showTutorial)
        ScheduledStartTutorial(0.5f);
    CheckShowMoreProductsInfo(true);
}

Routine GameManager::ScheduledStartTutorial(float seconds) {
    co_await Seconds(seconds);
    ShowTutorial();
}

void GameManager::OnDayStateChanged(DayStateType state) {
    OfferEndOfDay();
    if (state == DayStateType::Day && !shouldStart)
        AnalyticsManager::Instance()->ReportDayStart(DataSaver::Instance()->GetDayNumber());
    CheckShowMoreProductsInfo(true);
}

void GameManager::OnClientLeft(Ref<StoreClient>) {
    OfferEndOfDay();
}

// Asked both when the day state changes and when a client leaves, because night may fall with
// shoppers still inside. The button then has to wait for the last of them.
void GameManager::OfferEndOfDay() {
    const bool night = GameTimeManager::Instance()->CurrentDayState() == DayStateType::Night;
    if (night && !ClientManager::Instance()->HasShopingClients())
        mainUIManager->ShowEndDayButton(true);
}

void GameManager::EndDay() {
    mainUIManager->daySummaryScreen->Show(*BillsManager::Instance()->CurrentBills());
}

void GameManager::ConfirmEndDay() {
    // The bills are paid in the same write that moves the save to the next morning: a save that held the one without
    // the other would have the player pay the same day again.
    const DataSaver::Transaction transaction;
    Environment::Instance()->GetSupermarket()->Close();
    InteractionSystem::Instance()->LockInput(true);
    mainUIManager->ShowEndDayButton(false);
    mainUIManager->ShowDayEnd();
    QuestsManager::Instance()->CompleteQuestTarget(QuestTarget::EndDay, 1);
    // The bills are settled before PrepareNextDay, while the save still stands at the day they
    // belong to. UpdateDollars comes after both to show what the payment left.
    BillsManager::Instance()->OnDayChange();
    GameTimeManager::Instance()->PrepareNextDay();
    UpdateDollars();
    // The routine returns here at its first wait, so the transaction closes with this method and
    // the new day begins 0.3 seconds later, outside it.
    ScheduledStartDay(0.3f);
}

Routine GameManager::ScheduledStartDay(float seconds) {
    co_await Seconds(seconds);
    ShowInGame();
    GameTimeManager::Instance()->HandleNextDay();
    ShowInterstitialWithoutChecks();
}

// Announces a level without paying for it: AddExp grants the rewards before it calls this, and
// DebugIncreaseLevel grants none.
void GameManager::HandleLevelUp(int) {
    QuestsManager::Instance()->CompleteQuestTarget(QuestTarget::LevelUp, 1);
    OnActivate(true);
    ScheduledShowNewLevel(0.3f);
}

Routine GameManager::ScheduledShowNewLevel(float seconds) {
    co_await Seconds(seconds);
    const Ref<StoreLevelManager> levels = StoreLevelManager::Instance();
    // Read after the wait, so it is the level held by then. Level 3 appears as 4 on the level
    // display, and its reward is in row 2.
    const int level = levels->GetStoreLevel();
    mainUIManager->UpdateStoreLevel(level + 1, 0);
    mainUIManager->ShowLevelUp(level, levels->GetLevelUpScReward(level - 1), levels->GetLevelUpHcReward(level - 1));
}

void GameManager::OnFocusChanged(bool focused) {
    if (focused)
        UpdateTimePassed();
    else
        SaveOnExit();
}

// The clock is saved as soon as the data is loaded, but the exit time, the world and the orders
// only once the world is restored. Leaving during the restore keeps the old exit time, so the time
// away still counts for the orders at the next start.
void GameManager::SaveOnExit() {
    const Ref<DataSaver> saver = DataSaver::Instance();
    if (blockSavingOnLostFocus || !saver->IsDataLoaded())
        return;
    GameTimeManager::Instance()->SaveData(false);
    if (saver->IsWorldRestored()) {
        saver->SaveExitTime();
        Environment::Instance()->SaveData(false);
        OrdersManager::Instance()->SaveData(false);
    }
    saver->SaveData(true);
}

// Runs at the end of a load and whenever focus returns. After 90 seconds away the orders advance
// by 90, and the exit time is saved anew so that those seconds are not counted twice. Under 2
// seconds nothing is touched.
void GameManager::UpdateTimePassed() {
    const Ref<DataSaver> saver = DataSaver::Instance();
    if (!saver->IsWorldRestored())
        return;
    const double secondsAway = (DateTime::Now() - saver->GetLastCloseTime()).TotalSeconds();
    if (secondsAway < 2)
        return;
    OrdersManager::Instance()->UpdateOrders(static_cast<float>(secondsAway));
    saver->SaveExitTime();
}

void GameManager::NewGame() {
    // Must come first: quitting can take the focus away, and SaveOnExit would then write the old
    // clock, world and orders over the fresh save.
    blockSavingOnLostFocus = true;
    DataSaver::Instance()->LoadData(true);
    DataSaver::Instance()->SaveData(false);
    engine::Application::Quit();
}

// With 5 entries, 0 to 4 are valid; any other index is logged and delivers nothing.
void GameManager::SpawnTestFurnitureBox(int index) {
    const auto& catalogue = FurnitureManager::Instance()->AllFurnitureData();
    if (index < 0 || index >= static_cast<int>(catalogue.size())) {
        LogError(fmt::format("There is no furniture {} to deliver.", index));
        return;
    }
    Environment::Instance()->SpawnSingleCardbox(catalogue[index], true, 0);
}

} // namespace game
