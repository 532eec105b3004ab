#pragma once

#include "game/ui/purchases/IAPElementGeneral.h"

namespace game {

/// A pack of dollars or gems. Its layout also has the Labels "amount" and "videoLabel".
class IAPElementCurrency : public IAPElementGeneral {
public:
    static void Describe(TypeBuilder<IAPElementCurrency>& type);

    int CurrencyAmount() const { return currencyAmount; }

private:
    void OnCreated() override;
    int GetAdditionalAmount() const override { return currencyAmount; }

    int currencyAmount = 10;
    bool hasPremiumCurrency = false;
};

} // namespace game
