#pragma once

#include "game/core/Enums.h"
#include "game/core/Vocabulary.h"

namespace game {

/// A tool whose uses are bought.
struct StoreItemData {
    static void Describe(TypeBuilder<StoreItemData>& type);

    bool CanAfford() const;
    /// Does nothing when the player cannot afford it.
    void ConsumePriceMoney() const;

    StoreItemType ItemType{};
    std::string NameLocalizationKey;
    std::string Icon;
    int PriceMoney = 0;
    int UsesToAddOnPurchase = 10;
};

} // namespace game
