/*
 * Runs one bank entry: a click on "buy" ends in a rewarded video or a store purchase, depending on
 * isVideo, and the price label follows the same flag.
 */
#include "game/ui/purchases/IAPElementGeneral.h"

#include "base/types/TypeBuilder.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/ads/AdvertisingManager.h"
#include "game/ui/purchases/IAPsManager.h"

namespace game {

void IAPElementGeneral::Describe(TypeBuilder<IAPElementGeneral>& type) {
    type.Field("productId", &IAPElementGeneral::productId)
        .Field("isVideo", &IAPElementGeneral::isVideo)
        .Field("videoType", &IAPElementGeneral::videoType)
        .Method("PerformPurchase", &IAPElementGeneral::PerformPurchase);
}

void IAPElementGeneral::OnCreated() {
    Bind(price, "price");
    OnClick("buy", this, &IAPElementGeneral::PerformPurchase);
    UpdateLabels();
}

void IAPElementGeneral::UpdatePrice(std::string text) {
    storePrice = std::move(text);
    // A price that arrives before OnCreated has bound the label is only stored; OnCreated then
    // writes it through UpdateLabels.
    if (price)
        UpdateLabels();
}

void IAPElementGeneral::UpdateLabels() {
    if (isVideo)
        price->SetTextKey("UI_FREE");
    else
        price->SetText(storePrice);
}

// For a paid entry, a click before the manager's start-up has ended only plays the sound.
void IAPElementGeneral::PerformPurchase() {
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
    if (isVideo)
        AdvertisingManager::Instance()->ShowRewardedVideo(videoType, GetAdditionalAmount());
    else if (IAPsManager::Instance()->IsInitialized())
        IAPsManager::Instance()->Purchase(productId);
}

} // namespace game
