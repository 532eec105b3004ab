/*
 * Registers the data fields of a store service and answers what a purchase depends on: the balance
 * in the service's currency and the level of the store. Nothing here starts a service or ties the
 * checks to the payment, so the caller puts them in order.
 */
#include "game/store/services/StoreService.h"

#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"

namespace game {

void StoreServiceContextAction::Describe(TypeBuilder<StoreServiceContextAction>& type) {
    type.Field("actionKey", &StoreServiceContextAction::actionKey);
}

void StoreService::Describe(TypeBuilder<StoreService>& type) {
    type.Field("serviceID", &StoreService::serviceID)
        .Field("nameKey", &StoreService::nameKey)
        .Field("descriptionKey", &StoreService::descriptionKey)
        .Field("doneKey", &StoreService::doneKey)
        .Field("icon", &StoreService::icon)
        .Field("priceType", &StoreService::priceType)
        .Field("price", &StoreService::price)
        .Field("requiredStoreLevel", &StoreService::requiredStoreLevel)
        .Field("serviceType", &StoreService::serviceType)
        .Field("timeBasedServiceDuration", &StoreService::timeBasedServiceDuration)
        .Field("contextAction", &StoreService::contextAction);
}

// A balance equal to the premium price is enough. The choice of currency must match
// ConsumePriceCurrency, or one balance would be checked and another charged.
bool StoreService::CanAfford() const {
    if (priceType == PriceType::Premium)
        return DataSaver::Instance()->GetPremium() >= price;
    return DataSaver::Instance()->HasEnoughMoney(static_cast<float>(price));
}

// Does not check the balance itself, so ask CanAfford first.
void StoreService::ConsumePriceCurrency() const {
    if (priceType == PriceType::Premium)
        GameManager::Instance()->DecreasePremium(price);
    else
        GameManager::Instance()->DecreaseDollars(static_cast<float>(price));
}

// A requirement of 3 is met at level 3 and not at 2.
bool StoreService::HasRequiredStoreLevel() const {
    return StoreLevelManager::Instance()->GetStoreLevel() >= requiredStoreLevel;
}

} // namespace game
