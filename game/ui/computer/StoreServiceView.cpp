/*
 * Shows one store service, sells it and follows its running state. UpdateTexts writes the names,
 * price and action button, while the manager's start and stop events decide which status is seen:
 * the required level when idle, an owned mark for a permanent service or a countdown for a timed
 * one. The events are heard only while the view is enabled, so OnEnabled catches up with a service
 * already running. Buy checks whether the service can run, then the level, then the money, and
 * finally pays and starts it.
 */
#include "game/ui/computer/StoreServiceView.h"

#include "game/core/LocalizationManager.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/services/StoreService.h"
#include "game/store/services/StoreServicesManager.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/Wording.h"
#include "game/ui/computer/Requirements.h"
#include "game/ui/hub/MainUIManager.h"

namespace game {

void StoreServiceView::OnCreated() {
    Bind(nameText, "name");
    Bind(descriptionText, "description");
    Bind(requiredLevelText, "requiredLevel");
    Bind(serviceStatusText, "status");
    Bind(priceText, "price");
    Bind(ownedText, "owned");
    Bind(purchaser, "buy");
    Bind(contextActionButton, "action");
    Bind(contextActionButtonText, "actionName");
    Bind(notification, "dot");
    Bind(icon, "picture");
    OnClick("buy", this, &StoreServiceView::Buy);
    OnClick("action", this, &StoreServiceView::HandleContextAction);
}

void StoreServiceView::OnEnabled() {
    // Starts from the unowned look; the catch-up below brings the mark back for a permanent
    // service that is running.
    ownedText->SetActive(false);
    UpdateTexts();
    LocalizationManager::LanguageDidChanged() += {this, &StoreServiceView::UpdateTexts};
    StoreServicesManager::Instance()->ServiceDidStarted += {this, &StoreServiceView::ServiceDidStarted};
    StoreServicesManager::Instance()->ServiceDidStopped += {this, &StoreServiceView::ServiceDidStopped};
    // A service that started while the view was disabled sent its event unheard, so the start is
    // handled here as if it had just happened.
    if (IsRunning())
        ServiceDidStarted(storeService);
}

void StoreServiceView::OnDisabled() {
    LocalizationManager::LanguageDidChanged() -= {this, &StoreServiceView::UpdateTexts};
    // The manager may be gone by now, while the language event is static and can be left without a
    // check.
    if (const auto services = StoreServicesManager::Instance()) {
        services->ServiceDidStarted -= {this, &StoreServiceView::ServiceDidStarted};
        services->ServiceDidStopped -= {this, &StoreServiceView::ServiceDidStopped};
    }
}

void StoreServiceView::Setup(std::shared_ptr<StoreService> service) {
    storeService = std::move(service);
    UpdateTexts();
    icon->SetPicture(storeService->Icon());
}

// False before Setup has supplied a service, so OnEnabled can ask at any time.
bool StoreServiceView::IsRunning() const {
    return storeService && StoreServicesManager::Instance()->IsServiceActive(*storeService);
}

bool StoreServiceView::IsNew() const {
    // Goes by level alone, whether or not the service is running. A service that needs level 3 is
    // new at store level 3 if services were last seen at level 2.
    return IsNewlyReached(storeService->RequiredStoreLevel(), StoreLevelManager::Instance()->GetServicesSeenAtLevel());
}

void StoreServiceView::UpdateTexts() {
    if (!storeService)
        return;
    nameText->SetTextKey(storeService->NameKey());
    descriptionText->SetTextKey(storeService->DescriptionKey());
    // While the service runs, these two labels belong to SetOwnedState or CountDown, and resetting
    // them here would undo what those have set.
    if (!IsRunning()) {
        requiredLevelText->Object().SetActive(true);
        serviceStatusText->Object().SetActive(false);
    }
    ShowRequiredLevel(*requiredLevelText, storeService->RequiredStoreLevel());
    ShowBuyable(*purchaser, HasStoreLevel(storeService->RequiredStoreLevel()));
    const int price = storeService->Price();
    priceText->SetText(storeService->GetPriceType() == PriceType::Premium ? PremiumText(price) : DollarText(price));

    const auto& action = storeService->ContextAction();
    if (action)
        contextActionButtonText->SetTextKey(action->ActionKey());
    // The action is offered only during the service, so a service that has one still shows no
    // button when idle.
    contextActionButton->SetActive(action && IsRunning());
    RefreshNotification();
}

void StoreServiceView::SetOwnedState() {
    purchaser->SetActive(false);
    serviceStatusText->Object().SetActive(false);
    requiredLevelText->Object().SetActive(false);
    ownedText->SetActive(true);
}

// The event is raised for whichever service started, so others are ignored. A service that is
// neither permanent nor time based changes nothing in the view here.
void StoreServiceView::ServiceDidStarted(const std::shared_ptr<StoreService>& service) {
    if (service != storeService)
        return;
    if (service->ServiceType() == StoreServiceType::Permanent)
        SetOwnedState();
    else if (service->ServiceType() == StoreServiceType::TimeBasedService)
        CountDown();
}

void StoreServiceView::ServiceDidStopped(const std::shared_ptr<StoreService>& service) {
    if (service != storeService)
        return;
    // The countdown has to end first, or it would go on writing the remaining time of a service
    // that has stopped.
    StopRoutines();
    UpdateTexts();
}

Routine StoreServiceView::CountDown() {
    requiredLevelText->Object().SetActive(false);
    serviceStatusText->Object().SetActive(true);
    // The loop has no end of its own and relies on StopRoutines; the text is rebuilt every frame.
    while (true) {
        const std::string left =
            StoreServicesManager::Instance()->GetServiceTimeLeft(*storeService).ToLocalizedString();
        serviceStatusText->SetText(LocalizationManager::GetLocalizedStringParams("UI_SERVICE_REMAINING_TIME", {left}));
        co_await NextFrame();
    }
}

void StoreServiceView::Buy() {
    const auto services = StoreServicesManager::Instance();
    if (!storeService) {
        LogError("Store Service is not set");
    } else if (!services->CanRunService(*storeService) || !HasStoreLevel(storeService->RequiredStoreLevel())) {
        SoundEngine::Instance()->PlayClip(UIClipType::WRONG);
    } else if (!storeService->CanAfford()) {
        SendToBank();
    } else {
        // Covers the payment and the start of the service together.
        const DataSaver::Transaction transaction;
        SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
        storeService->ConsumePriceCurrency();
        services->RunService(storeService);
        Hub().EnqueueMessage(Localized(storeService->DoneKey()), 3);
        // Has to come after the start: the start handler does not touch the action button, and
        // UpdateTexts shows it only for a running service.
        UpdateTexts();
    }
}

// Logs which part is lacking, the service or its action, and otherwise leaves the work to the
// action itself.
void StoreServiceView::HandleContextAction() {
    if (!storeService)
        LogError("Store service is not set");
    else if (!storeService->ContextAction())
        LogError("Store service doesn't support context action");
    else
        storeService->ContextAction()->HandleAction();
}

} // namespace game
