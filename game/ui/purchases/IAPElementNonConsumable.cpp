/*
 * Hides the entry of a product once it is owned: at the start, as soon as the save data can be
 * asked, or later, when its purchase is finalised.
 */
#include "game/ui/purchases/IAPElementNonConsumable.h"

#include "game/core/save/DataSaver.h"

namespace game {

void IAPElementNonConsumable::OnStarted() {
    if (DataSaver::Instance()->IsDataLoaded())
        OnDataLoaded();
    else
        DataSaver::OnDataLoaded() += {this, &IAPElementNonConsumable::OnDataLoaded};
}

void IAPElementNonConsumable::OnDataLoaded() {
    // Unsubscribing here keeps a second load of the data from adding OnPurchaseFinalized twice.
    DataSaver::OnDataLoaded() -= {this, &IAPElementNonConsumable::OnDataLoaded};
    if (IAPsManager::Instance()->WasProductBought(GetProductId()))
        Object().SetActive(false);
    else
        IAPsManager::Instance()->PurchaseFinalizationSucceeded += {this, &IAPElementNonConsumable::OnPurchaseFinalized};
}

void IAPElementNonConsumable::OnPurchaseFinalized(const PurchasePtr& purchase) {
    // The event reports purchases of any product.
    if (!purchase->Product() || purchase->Product()->Id() != GetProductId())
        return;
    IAPsManager::Instance()->PurchaseFinalizationSucceeded -= {this, &IAPElementNonConsumable::OnPurchaseFinalized};
    Object().SetActive(false);
}

} // namespace game
