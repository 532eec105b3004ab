#include "game/core/catalogue/StoreItemData.h"

#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"

namespace game {

void StoreItemData::Describe(TypeBuilder<StoreItemData>& type) {
    type.Field("ItemType", &StoreItemData::ItemType).Field("NameLocalizationKey", &StoreItemData::NameLocalizationKey);
    type.Field("Icon", &StoreItemData::Icon).Field("PriceMoney", &StoreItemData::PriceMoney);
    type.Field("UsesToAddOnPurchase", &StoreItemData::UsesToAddOnPurchase);
}

bool StoreItemData::CanAfford() const {
    return DataSaver::Instance()->HasEnoughMoney(static_cast<float>(PriceMoney));
}

void StoreItemData::ConsumePriceMoney() const {
    if (CanAfford())
        GameManager::Instance()->DecreaseDollars(static_cast<float>(PriceMoney));
}

} // namespace game
