/*
 * Takes requests for the interface and passes them to the screen or widget concerned. Changes of
 * the main screen go through ShowScreenOverlap, which hides the screen in currentScreen before it
 * shows the next. Others, such as settings, the warehouse and the till screens, are shown directly
 * and leave currentScreen as it was. Short texts take two paths: the bottom line, where a new text
 * replaces the old, and the timed banner, where messages wait their turn.
 */
#include "game/ui/hub/MainUIManager.h"

#include "base/text/Numbers.h"
#include "base/types/TypeBuilder.h"
#include "engine/localisation/Localisation.h"
#include "game/core/LocalizationManager.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/store/cardboxes/CardboxFurniture.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/Wording.h"
#include "game/ui/checkout/GiveChangeScreen.h"
#include "game/ui/checkout/TerminalScreen.h"
#include "game/ui/computer/NextDeliveryScreen.h"
#include "game/ui/computer/ShopScreen.h"
#include "game/ui/customisation/SelectMusicScreen.h"
#include "game/ui/customisation/ShopCustomizationScreen.h"
#include "game/ui/dayend/DayEndScreen.h"
#include "game/ui/dayend/DaySummaryScreen.h"
#include "game/ui/dayend/LevelUpWindowScreen.h"
#include "game/ui/dialogs/AcceptOrRejectGenericDialog.h"
#include "game/ui/dialogs/CTAMessagesView.h"
#include "game/ui/dialogs/MessageScreen.h"
#include "game/ui/dialogs/ModalWindowScreen.h"
#include "game/ui/dialogs/TimedMessageScreen.h"
#include "game/ui/hud/ActionsScreen.h"
#include "game/ui/hud/CurrencyCounters.h"
#include "game/ui/hud/HoldControl.h"
#include "game/ui/hud/ProductPreview.h"
#include "game/ui/hud/StoreLevelView.h"
#include "game/ui/hud/TopLeftView.h"
#include "game/ui/offers/ContextOfferScreen.h"
#include "game/ui/offers/IncomeBonusScreen.h"
#include "game/ui/offers/NoAdsUpsellWindowScreen.h"
#include "game/ui/price/EditPriceScreen.h"
#include "game/ui/quests/QuestsScreen.h"
#include "game/ui/rateus/RateUsWindowScreen.h"
#include "game/ui/settings/SettingsScreen.h"
#include "game/ui/tutorial/ControlsTutorialScreen.h"
#include "game/ui/tutorial/TutorialMessageScreen.h"
#include "game/ui/warehouse/WarehouseScreen.h"
#include "game/ui/workers/WorkerNegotiationsScreen.h"

namespace game {

void MainUIManager::Describe(base::TypeBuilder<MainUIManager>& type) {
    // Apart from currentScreen, the functions below use these members without a null test, so a
    // screen must be set before its function is called.
    type.Field("currentScreen", &MainUIManager::currentScreen)
        .Field("blackFade", &MainUIManager::blackFade)
        .Field("waitingView", &MainUIManager::waitingView)
        .Field("actionsScreen", &MainUIManager::actionsScreen)
        .Field("shopScreen", &MainUIManager::shopScreen)
        .Field("priceScreen", &MainUIManager::priceScreen)
        .Field("currencyCounters", &MainUIManager::currencyCounters)
        .Field("giveChangeScreen", &MainUIManager::giveChangeScreen)
        .Field("terminalScreen", &MainUIManager::terminalScreen)
        .Field("bottomMessageScreen", &MainUIManager::bottomMessageScreen)
        .Field("timedMessageScreen", &MainUIManager::timedMessageScreen)
        .Field("deliveryScreen", &MainUIManager::deliveryScreen)
        .Field("tutorialScreen", &MainUIManager::tutorialScreen)
        .Field("welcomeScreen", &MainUIManager::welcomeScreen)
        .Field("dayEndScreen", &MainUIManager::dayEndScreen)
        .Field("ctaMessages", &MainUIManager::ctaMessages)
        .Field("workerNegotiations", &MainUIManager::workerNegotiations)
        .Field("acceptOrRejectDialog", &MainUIManager::acceptOrRejectDialog)
        .Field("selectMusicScreen", &MainUIManager::selectMusicScreen)
        .Field("warehouseScreen", &MainUIManager::warehouseScreen)
        .Field("questsScreen", &MainUIManager::questsScreen)
        .Field("shopCustomizationScreen", &MainUIManager::shopCustomizationScreen)
        .Field("storeLevel", &MainUIManager::storeLevel)
        .Field("settingsScreen", &MainUIManager::settingsScreen)
        .Field("controlsTutorialScreen", &MainUIManager::controlsTutorialScreen)
        .Field("incomeBonusScreen", &MainUIManager::incomeBonusScreen)
        .Field("topLeftView", &MainUIManager::topLeftView)
        .Field("holdControl", &MainUIManager::holdControl)
        .Field("controlsView", &MainUIManager::controlsView)
        .Field("modalWindowScreen", &MainUIManager::modalWindowScreen)
        .Field("noAdsUpsellWindowScreen", &MainUIManager::noAdsUpsellWindowScreen)
        .Field("levelUpWindowScreen", &MainUIManager::levelUpWindowScreen)
        .Field("rateUsWindowScreen", &MainUIManager::rateUsWindowScreen)
        .Field("giftBoxReady", &MainUIManager::giftBoxReady)
        .Field("productPreview", &MainUIManager::productPreview)
        .Field("contextOfferScreen", &MainUIManager::contextOfferScreen)
        .Field("daySummaryScreen", &MainUIManager::daySummaryScreen);
}

void MainUIManager::OnStarted() {
    // The bottom line was given a finished string in the old language and is not translated again
    // here, so it is taken down when the language changes while the settings are open.
    engine::Localisation::LocaleChanged() += {this, [this](const engine::Locale&) {
                                                  if (settingsScreen->IsVisible())
                                                      HideInteractionInfo();
                                              }};
}

void MainUIManager::ShowScreenOverlap(Ref<BaseUIScreen> screen) {
    // Nothing may have been shown yet, so an empty currentScreen is allowed; the new screen must
    // not be null. Passing the screen that is already current hides it and shows it again.
    if (currentScreen)
        currentScreen->Hide();
    currentScreen = screen;
    screen->Show();
}

void MainUIManager::ShowComputerScreen() {
    // An open shop is left alone, so a second call does not throw the player back to tab 0.
    if (shopScreen->IsVisible())
        return;
    shopScreen->ForceTab(0);
    ShowScreenOverlap(shopScreen);
}

void MainUIManager::ShowPriceChange(const std::shared_ptr<ProductData>& product) {
    // The product is set before the screen is shown, so that it does not open on the previous one.
    priceScreen->Init(product);
    ShowScreenOverlap(priceScreen);
}

void MainUIManager::ShowDayEnd() {
    SoundEngine::Instance()->PlayClip(UIClipType::NOTIFICATION);
    ShowScreenOverlap(dayEndScreen);
}

void MainUIManager::ShowWelcome() {
    SoundEngine::Instance()->PlayClip(UIClipType::NOTIFICATION);
    ShowScreenOverlap(welcomeScreen);
}

void MainUIManager::ShowDeliveryReady() {
    SoundEngine::Instance()->PlayClip(UIClipType::NOTIFICATION);
    // The delivery screen handles its own display, so currentScreen stays as it is and the player
    // is not taken out of it.
    deliveryScreen->ShowDeliveryReady();
}

void MainUIManager::ShowSellFurnitureCardboxDialog(Ref<CardboxFurniture> box) {
    const auto furniture = box->CurrentFurnitureData();
    const std::string name =
        fmt::format("<color=yellow>({})</color>", LocalizationManager::GetLocalizedString(furniture->GetName(), false));
    // With a percentage of 50 and a DollarText result of $40 this reads 50% ($40), the part in
    // brackets in green.
    const std::string refund =
        fmt::format("{}% <color=green>({})</color>", FurnitureManager::SellFurnitureCardboxPricePercent(),
                    DollarText(FurnitureManager::GetRefund(*furniture)));
    // Runs later, when the player accepts, so it holds its own reference to the box. The dialog
    // closes only if the sale goes through; after a refusal it stays up and can still be
    // cancelled.
    const auto sell = [this, box] {
        if (FurnitureManager::Instance()->SellCurrentGrabbedFurnitureCardbox(box))
            acceptOrRejectDialog->Hide();
    };
    // The context is set before Show, so the dialog does not appear with the text of an earlier
    // question. Designated initialisers must keep the order in which the struct declares its
    // members. Rejecting is bound straight to the dialog's Hide and sells nothing.
    acceptOrRejectDialog->SetContext(
        {.Title = Localized("UI_FURNITURE"),
         .Message = LocalizationManager::GetLocalizedStringParams("SELL_CARDBOX_MESSAGE", {name, refund}),
         .OnAccept = {this, sell},
         .OnReject = {acceptOrRejectDialog.Get(), &BaseUIScreen::Hide},
         .ChangeAcceptButtonText = true,
         .AcceptButtonText = Localized("ACTION_SELL"),
         .ChangeRejectButtonText = true,
         .RejectButtonText = Localized("UI_CANCEL")});
    acceptOrRejectDialog->Show();
}

void MainUIManager::EndLongClick() {
    // A release may come without a hold on the screen, and then there is nothing to end.
    if (holdControl->IsVisible())
        holdControl->EndHold();
}

void MainUIManager::ShowInGame() {
    // The actions screen takes its turn as currentScreen like the others, so returning to the game
    // also closes whatever was open there.
    ShowScreenOverlap(actionsScreen);
}

void MainUIManager::ShowSettings() {
    // Not entered in currentScreen, so the screen already there is neither hidden nor replaced and
    // is still the current one once the settings close.
    settingsScreen->Show();
}

void MainUIManager::ShowWarehouse() {
    warehouseScreen->Show();
}

void MainUIManager::ShowBankScreen() {
    // Goes to the shop screen directly, without ShowScreenOverlap, so nothing here hides the
    // current screen first.
    shopScreen->ShowBank();
}

void MainUIManager::ShowShopProductsScreen() {
    shopScreen->ShowProducts();
}

void MainUIManager::ShowGiveChange() {
    // Must be paired with HideGiveChange: currentScreen does not record this screen here, so a
    // later ShowScreenOverlap would not close it.
    giveChangeScreen->Show();
}

void MainUIManager::HideGiveChange() {
    giveChangeScreen->Hide();
}

void MainUIManager::ShowTerminal() {
    // Needs HideTerminal afterwards, for the same reason as the change screen.
    terminalScreen->Show();
}

void MainUIManager::HideTerminal() {
    terminalScreen->Hide();
}

void MainUIManager::ShowControls() {
    controlsView->Show();
}

void MainUIManager::HideControls() {
    controlsView->Hide();
}

void MainUIManager::ShowLevelUp(int level, int moneyReward, int premiumReward) {
    levelUpWindowScreen->Show(level, moneyReward, premiumReward);
}

void MainUIManager::ShowTutorialMessage(const std::string& title, const std::string& text) {
    tutorialScreen->ShowMessage(title, text);
}

void MainUIManager::HideTutorial() {
    tutorialScreen->Hide();
}

void MainUIManager::PunchTutorial() {
    tutorialScreen->Punch();
}

void MainUIManager::UpdateNextDelivery(const std::shared_ptr<CartEntry>& order) {
    deliveryScreen->UpdateNextDelivery(order);
}

void MainUIManager::UpdateDollars(float value) {
    currencyCounters->UpdateDollars(value);
}

void MainUIManager::ShowAdding(float value) {
    currencyCounters->ShowAdding(value);
}

void MainUIManager::UpdatePremium(int value) {
    currencyCounters->UpdatePremium(value);
}

void MainUIManager::UpdateStoreLevel(int level, float normalizedProgress) {
    storeLevel->UpdateValue(level, normalizedProgress);
}

void MainUIManager::ShowAvailableActions(const Actions& actions) {
    actionsScreen->ShowActions(actions);
}

void MainUIManager::ShowEndDayButton(bool shown) {
    actionsScreen->ShowEndDay(shown);
}

void MainUIManager::ShowAtTill(bool atTill) {
    // Three parts of the interface learn about the till in one call, so that their layouts stay in
    // step. The property is named inRegister on the actions screen and atTill on the other two.
    actionsScreen->Object().Get<Widget>()->SetProperty("inRegister", atTill);
    timedMessageScreen->ShowAtTill(atTill);
    giftBoxReady->SetProperty("atTill", atTill);
}

void MainUIManager::ShowInteractionInfo(const std::string& text, bool left) {
    bottomMessageScreen->ShowInteractionPossible(text, left);
}

void MainUIManager::HideInteractionInfo() {
    // Takes down whatever the bottom line shows, an error included, because hints and errors share
    // it.
    bottomMessageScreen->HideInfo();
}

void MainUIManager::ShowErrorMessage(const std::string& text, bool left, float seconds) {
    // With zero or negative seconds no wait is started, and the text stays until it is hidden or
    // replaced.
    bottomMessageScreen->ShowError(text, left, seconds);
}

void MainUIManager::EnqueueMessage(const std::string& text, float seconds) {
    // Unlike the bottom line, this does not replace a text on display: messages of 3 and 2 seconds
    // queued together keep the banner up for 5.
    timedMessageScreen->Enqueue(text, seconds);
}

void MainUIManager::StartLongClick() {
    // Begins a hold that UpdateLongClick then feeds with progress and EndLongClick finishes; the
    // progress is passed on as given, without a range check.
    holdControl->StartHold();
}

void MainUIManager::UpdateLongClick(float progress) {
    holdControl->UpdateVal(progress);
}

void MainUIManager::InitSections(const std::vector<std::shared_ptr<SectionData>>& sections) {
    // Hands the sections over without showing the shop, so they can be set up before it is first
    // opened.
    shopScreen->InitSections(sections);
}

} // namespace game
