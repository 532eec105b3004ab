/*
 * Declares the entry for one store service. Setup hands it the shared service it stands for, and
 * its notification mark is redrawn from IsNew on request.
 */
#pragma once

#include "game/ui/Widgets.h"

namespace game {

class StoreService;

/// One service: to be bought, running with a countdown, or owned for good.
class StoreServiceView : public Presenter {
public:
    void Setup(std::shared_ptr<StoreService> service);
    bool IsNew() const;
    // Asks IsNew afresh on each call, so it has to be called again once the level recorded as seen
    // has moved on.
    void RefreshNotification() { notification->SetActive(IsNew()); }
    void Buy();
    void HandleContextAction();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool IsRunning() const;
    void UpdateTexts();
    void SetOwnedState();
    void ServiceDidStarted(const std::shared_ptr<StoreService>& service);
    void ServiceDidStopped(const std::shared_ptr<StoreService>& service);
    Routine CountDown();

    Ref<Label> nameText, descriptionText, requiredLevelText, serviceStatusText, priceText, contextActionButtonText;
    Ref<SceneObject> ownedText, purchaser, contextActionButton, notification;
    Ref<Image> icon;
    std::shared_ptr<StoreService> storeService;
};

} // namespace game
