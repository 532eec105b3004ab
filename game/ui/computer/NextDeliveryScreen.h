#pragma once

#include "game/ui/hub/BaseUIScreen.h"

namespace game {

class CartEntry;

/// The banner that counts down to the next delivery and offers two ways to skip the wait.
class NextDeliveryScreen : public BaseUIScreen {
public:
    void Show() override;
    /// None when no order is pending.
    void UpdateNextDelivery(const std::shared_ptr<CartEntry>& order);
    void UpdateRemainingTime(float seconds);
    void ShowDeliveryReady();
    void SpeedUpPremium();
    void SpeedUpAdvert();

    void OnCreated() override;

private:
    void ShowSpeedUps(bool shown);
    Routine HideWhenIdle();
    Routine FlashReady();

    Ref<Label> timeLabel, premiumPrice;
    Ref<View> deliveryReady;
    Ref<SceneObject> premiumSpeed, advertSpeed;
    std::shared_ptr<CartEntry> currentOrder;
    int premiumVal = 0;
};

} // namespace game
