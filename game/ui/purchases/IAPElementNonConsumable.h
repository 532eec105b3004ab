#pragma once

#include "game/ui/purchases/IAPElementGeneral.h"
#include "game/ui/purchases/IAPsManager.h"

namespace game {

/// A product that is bought once. The entry goes as soon as it is owned.
class IAPElementNonConsumable : public IAPElementGeneral {
public:
    bool IsConsumable() const override { return false; }

private:
    void OnStarted() override;
    void OnDataLoaded();
    void OnPurchaseFinalized(const PurchasePtr& purchase);
};

} // namespace game
