#pragma once

#include "game/store/interaction/ActionData.h"
#include "game/ui/hub/BaseUIScreen.h"

namespace game {

class CartEntry;
class CardboxFurniture;
class ProductData;
class SectionData;

class AcceptOrRejectGenericDialog;
class ActionsScreen;
class CTAMessagesView;
class ContextOfferScreen;
class ControlsTutorialScreen;
class CurrencyCounters;
class DayEndScreen;
class DaySummaryScreen;
class EditPriceScreen;
class GiveChangeScreen;
class HoldControl;
class IncomeBonusScreen;
class LevelUpWindowScreen;
class MessageScreen;
class ModalWindowScreen;
class NextDeliveryScreen;
class NoAdsUpsellWindowScreen;
class ProductPreview;
class QuestsScreen;
class RateUsWindowScreen;
class SelectMusicScreen;
class SettingsScreen;
class ShopCustomizationScreen;
class ShopScreen;
class StoreLevelView;
class TerminalScreen;
class TimedMessageScreen;
class TopLeftView;
class TutorialMessageScreen;
class WarehouseScreen;
class WorkerNegotiationsScreen;

/// The hub: it knows every screen and keeps one of them current. There is no stack. Pop-ups, panels and the HUD's
/// elements are shown and hidden directly, and stay as they are when the current screen changes.
class MainUIManager : public Component {
public:
    static void Describe(base::TypeBuilder<MainUIManager>& type);

    // These change the current screen.

    void ShowScreenOverlap(Ref<BaseUIScreen> screen);
    void ShowInGame();
    void ShowComputerScreen();
    void ShowPriceChange(const std::shared_ptr<ProductData>& product);
    void ShowDayEnd();
    void ShowWelcome();

    // These do not.

    void ShowSettings();
    void ShowWarehouse();
    void ShowBankScreen();
    void ShowShopProductsScreen();
    void ShowGiveChange();
    void HideGiveChange();
    void ShowTerminal();
    void HideTerminal();
    void ShowControls();
    void HideControls();
    void ShowLevelUp(int level, int moneyReward, int premiumReward);
    void ShowTutorialMessage(const std::string& title, const std::string& text);
    void HideTutorial();
    void PunchTutorial();
    /// None when no order is pending.
    void UpdateNextDelivery(const std::shared_ptr<CartEntry>& order);
    void ShowDeliveryReady();
    void ShowSellFurnitureCardboxDialog(Ref<CardboxFurniture> box);

    // The HUD

    void UpdateDollars(float value);
    void ShowAdding(float value);
    void UpdatePremium(int value);
    void UpdateStoreLevel(int level, float normalizedProgress);
    /// An empty list leaves no button.
    void ShowAvailableActions(const Actions& actions);
    void ShowEndDayButton(bool shown);
    /// The player has stepped into or out of a till: the action column, the news banner and the gift notice keep
    /// clear of the customer and the counter while they serve.
    void ShowAtTill(bool atTill);
    void ShowInteractionInfo(const std::string& text, bool left);
    void HideInteractionInfo();
    void ShowErrorMessage(const std::string& text, bool left, float seconds);
    void EnqueueMessage(const std::string& text, float seconds);
    void StartLongClick();
    void UpdateLongClick(float progress);
    void EndLongClick();
    void InitSections(const std::vector<std::shared_ptr<SectionData>>& sections);

    void OnStarted() override;

    Ref<BaseUIScreen> currentScreen;
    Ref<View> blackFade;
    Ref<View> waitingView;
    Ref<ActionsScreen> actionsScreen;
    Ref<ShopScreen> shopScreen;
    Ref<EditPriceScreen> priceScreen;
    Ref<CurrencyCounters> currencyCounters;
    Ref<GiveChangeScreen> giveChangeScreen;
    Ref<TerminalScreen> terminalScreen;
    Ref<MessageScreen> bottomMessageScreen;
    Ref<TimedMessageScreen> timedMessageScreen;
    Ref<NextDeliveryScreen> deliveryScreen;
    Ref<TutorialMessageScreen> tutorialScreen;
    Ref<BaseUIScreen> welcomeScreen;
    Ref<DayEndScreen> dayEndScreen;
    Ref<CTAMessagesView> ctaMessages;
    Ref<WorkerNegotiationsScreen> workerNegotiations;
    Ref<AcceptOrRejectGenericDialog> acceptOrRejectDialog;
    Ref<SelectMusicScreen> selectMusicScreen;
    Ref<WarehouseScreen> warehouseScreen;
    Ref<QuestsScreen> questsScreen;
    Ref<ShopCustomizationScreen> shopCustomizationScreen;
    Ref<StoreLevelView> storeLevel;
    Ref<SettingsScreen> settingsScreen;
    Ref<ControlsTutorialScreen> controlsTutorialScreen;
    Ref<IncomeBonusScreen> incomeBonusScreen;
    Ref<TopLeftView> topLeftView;
    Ref<HoldControl> holdControl;
    Ref<BaseUIScreen> controlsView;
    Ref<ModalWindowScreen> modalWindowScreen;
    Ref<NoAdsUpsellWindowScreen> noAdsUpsellWindowScreen;
    Ref<LevelUpWindowScreen> levelUpWindowScreen;
    Ref<RateUsWindowScreen> rateUsWindowScreen;
    Ref<View> giftBoxReady;
    Ref<ProductPreview> productPreview;
    Ref<ContextOfferScreen> contextOfferScreen;
    Ref<DaySummaryScreen> daySummaryScreen;
};

} // namespace game
