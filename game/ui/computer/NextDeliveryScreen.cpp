/*
 * Shows the countdown to the next delivery and prices the skipping of it. UpdateNextDelivery
 * compares the new order with the stored one to decide whether to open the banner, restore the
 * speed-up buttons or start the delayed hiding, and then hands the time to UpdateRemainingTime.
 * That method also sets the premium price, which SpeedUpPremium later charges. ShowDeliveryReady
 * ends the countdown at zero and removes the buttons until a different order arrives.
 */
#include "game/ui/computer/NextDeliveryScreen.h"

#include "base/text/Numbers.h"
#include "engine/tween/PoseTweens.h"
#include "game/core/Utils.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/orders/OrdersManager.h"
#include "game/store/orders/StoreCart.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/Wording.h"

namespace game {

void NextDeliveryScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(timeLabel, "time");
    Bind(premiumPrice, "premiumPrice");
    Bind(deliveryReady, "ready");
    Bind(premiumSpeed, "speedUpPremium");
    Bind(advertSpeed, "speedUpAdvert");
    OnClick("speedUpPremium", this, &NextDeliveryScreen::SpeedUpPremium);
    OnClick("speedUpAdvert", this, &NextDeliveryScreen::SpeedUpAdvert);
}

void NextDeliveryScreen::Show() {
    BaseUIScreen::Show();
    SoundEngine::Instance()->PlayClip(UIClipType::NOTIFICATION);
}

void NextDeliveryScreen::UpdateNextDelivery(const std::shared_ptr<CartEntry>& order) {
    // The new order is stored before anything else, so HideWhenIdle sees the current state when it
    // wakes. Keeping the old one tells the cases apart: none to some opens the banner, one to
    // another only brings the buttons back.
    const auto previous = std::exchange(currentOrder, order);
    if (!order) {
        // Repeated calls without an order start no further hide timers.
        if (previous)
            HideWhenIdle();
        return;
    }
    if (order != previous)
        ShowSpeedUps(true);
    if (!previous)
        Show();
    UpdateRemainingTime(order->RemainingOrderTime());
}

void NextDeliveryScreen::UpdateRemainingTime(float seconds) {
    timeLabel->SetText(KeyAndValue("UI_NEXT_DELIVERY", Utils::FormatTime(seconds)));
    // One unit for each started half minute, and one more at exact multiples: 29 seconds cost 1,
    // 30 cost 2 and 65 cost 3. Below 0.01 seconds the price is 0.
    premiumVal = seconds < 0.01f ? 0 : int(seconds / 30) + 1;
    premiumPrice->SetText(PremiumText(premiumVal));
}

void NextDeliveryScreen::ShowDeliveryReady() {
    UpdateRemainingTime(0);
    // A punch still running would leave the label at some in-between scale, so it is stopped and
    // the scale reset before the next one starts.
    engine::KillTweens(timeLabel->Object());
    timeLabel->Object().SetLocalScale(Vec3::One);
    engine::PunchScale(timeLabel->Object(), Vec3::One * 0.2f, 0.7f, 5, 1);
    LogInfo("Showing delivery ready! {}", base::ToText(float(Clock::Time())));
    ShowSpeedUps(false);
    FlashReady();
}

void NextDeliveryScreen::ShowSpeedUps(bool shown) {
    premiumSpeed->SetActive(shown);
    advertSpeed->SetActive(shown);
}

Routine NextDeliveryScreen::HideWhenIdle() {
    co_await Seconds(2.5f);
    // Another order may have come in during the wait, and then the banner has to stay.
    if (!currentOrder)
        Hide();
}

Routine NextDeliveryScreen::FlashReady() {
    deliveryReady->Show();
    co_await Seconds(3);
    deliveryReady->Hide();
}

void NextDeliveryScreen::SpeedUpPremium() {
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
    // Charges the price last written by UpdateRemainingTime, which is the one on the label.
    if (!GameManager::Instance()->HasEnoughPremium(premiumVal))
        return;
    const DataSaver::Transaction transaction;
    GameManager::Instance()->DecreasePremium(premiumVal);
    OrdersManager::Instance()->SpeedUpOrders();
}

void NextDeliveryScreen::SpeedUpAdvert() {
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
    // Unlike the premium way, this does not touch the orders itself; it only asks for a rewarded
    // advert of this type.
    GameManager::Instance()->ShowRewarded(RewardedType::SPEED_UP_DEILIVERY, 0, {}, {});
}

} // namespace game
