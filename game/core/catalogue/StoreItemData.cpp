/*
 * Maps a tool's fields to their names and prices it in whole units of money, cast to float for the
 * calls that check and take the payment.
 */
#include "game/core/catalogue/StoreItemData.h"

#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"

namespace game {

void StoreItemData::Describe(TypeBuilder<StoreItemData>& type) {
    type.Field("itemType", &StoreItemData::ItemType).Field("nameLocalizationKey", &StoreItemData::NameLocalizationKey);
    type.Field("icon", &StoreItemData::Icon).Field("priceMoney", &StoreItemData::PriceMoney);
    type.Field("usesToAddOnPurchase", &StoreItemData::UsesToAddOnPurchase);
}

bool StoreItemData::CanAfford() const {
    return DataSaver::Instance()->HasEnoughMoney(static_cast<float>(PriceMoney));
}

// Returns nothing either way, so only CanAfford tells a caller whether the payment goes through.
void StoreItemData::ConsumePriceMoney() const {
    if (CanAfford())
        GameManager::Instance()->DecreaseDollars(static_cast<float>(PriceMoney));
}

} // namespace game
