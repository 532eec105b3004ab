#pragma once

#include "game/core/Singleton.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class GameDataSO;
class MainUIManager;
class ProductData;
class StoreClient;
struct ActionData;
struct ModalWindowConfig;
struct WorkerNegotiationsContext;

/// Turns a loaded save into a running game, ends and starts days, moves money, and opens screens with the right locks.
class GameManager : public Singleton<GameManager> {
public:
    static void Describe(TypeBuilder<GameManager>& type);

    /// An event that happens once. A handler that comes late is called as it is added.
    class InitializedEvent {
    public:
        void operator+=(const Callback<>& handler);
        void operator-=(const Callback<>& handler) { handlers -= handler; }

    private:
        friend class GameManager;
        Event<> handlers;
        bool happened = false;
    };

    InitializedEvent OnGameInitialized;
    Event<> OnCheckoutDone;
    /// Raised with true at every level-up.
    Event<bool> OnActivate;

    bool IsGameInitialized() const { return OnGameInitialized.happened; }
    const GameDataSO& GetGameData() const { return *gameData; }
    Ref<game::MainUIManager> MainUIManager() const { return mainUIManager; }
    /// For when the save has been replaced or cleared, and what is in memory must not be written over it.
    void SetBlockSavingOnLostFocus(bool block) { blockSavingOnLostFocus = block; }

    // The course of the game

    void CofirmWelcomeMessage();
    /// Opens the day's summary.
    void EndDay();
    void ConfirmEndDay();
    void HandleLevelUp(int newLevel);
    /// Writes a fresh save and quits.
    void NewGame();
    void ShowGDPRFromOptions() { OpenConsentManagement(); }
    void RestoreIAPs();
    void ShowMoreGames();

    // Money. Every change is saved at once and shown.

    void IncreaseDollars(float amount);
    /// The balance stops at 0, but the whole amount is booked.
    void DecreaseDollars(float amount);
    void IncreasePremium(int amount);
    void DecreasePremium(int amount);
    bool HasEnoughPremium(int amount) const;
    /// The actions are what the player is offered next, when it was the player who served.
    void OnCheckoutCompleted(float income, int productCount, const std::vector<std::shared_ptr<ActionData>>& actions,
                             bool playerInCheckout);

    // Ads

    /// Whether one was shown.
    bool ShowInterstitial();
    /// Whatever the number of checkouts, provided that enough time has passed.
    void ShowInterstitialWithoutChecks();
    void ShowRewarded(RewardedType type, int amount, Callback<> onSuccess, Callback<> onFailure);

    // Screens

    void UpdateUI();
    void ShowInGame();
    void OpenComputer();
    void ShowIAPStore();
    void ShowProductsStore();
    void ShowPriceChangeLabel(const std::shared_ptr<ProductData>& product);
    void ShowErrorMessage(const std::string& text, bool left, float seconds);
    void ShowInfoMessage(const std::string& text, bool left);
    void HideMessage();
    void ShowTutorialMessage(const std::string& title, const std::string& message);
    void ShowTutorial();
    /// The player stands still until it is answered.
    void ShowModalWindow(ModalWindowConfig config);
    void StartWorkerSalaryNegotiations(const std::shared_ptr<WorkerNegotiationsContext>& context);
    static std::string GetLocalizedHint(std::string_view key);
    /// Tells the player how the store stands; that it is open only with openShopInfo.
    void CheckShowMoreProductsInfo(bool openShopInfo);

    // For testers

    /// Delivers a box of that entry of the furniture catalogue.
    void SpawnTestFurnitureBox(int index);
    void RunTest() {}

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFocusChanged(bool focused) override;

    void SetFov();
    void InitGame();
    Task<> LoadAfterCloud();
    void OnCloudSaveInitialized(bool success);
    void OnDataLoaded();
    Routine ScheduledInitGame();
    Routine InitData();
    void FillCatalogues();
    void OnInitializationDone();
    void HandleGameStarted(bool showTutorial);
    Routine ScheduledStartTutorial(float seconds);

    void OnDayStateChanged(DayStateType state);
    void OnClientLeft(Ref<StoreClient> client);
    void OfferEndOfDay();
    Routine ScheduledStartDay(float seconds);
    Routine ScheduledShowNewLevel(float seconds);

    void SaveOnExit();
    void UpdateTimePassed();
    Task<> OpenConsentManagement();
    void FollowConsent();
    void UpdateAnalytics();

    void OnRewardedSuccess(RewardedType type, int amount);
    void OnRewardedFailed(RewardedType type);
    void UpdateDollars();
    void UpdatePremium();
    void UpdateStoreLevel();
    void SetPlayerLocked(bool locked);

    std::shared_ptr<GameDataSO> gameData;
    Ref<game::MainUIManager> mainUIManager;
    Ref<engine::VirtualCamera> virtualCam;
    Ref<engine::VirtualCamera> workerNegotiationsCam;

    bool shouldStart = true;
    bool blockSavingOnLostFocus = false;
};

} // namespace game
