#pragma once

#include "game/store/furniture/Furniture.h"

namespace game {

/// Furniture that sells nothing, but raises the income of every sale.
class DecorationObject : public Furniture {
public:
    static void Describe(base::TypeBuilder<DecorationObject>& type);

    /// Percent.
    float GetDecorationIncomeBoost() const { return decorationIncomeBoost; }
    /// Marks it as saved under that catalogue id.
    void Initialize(int catalogueId);

    void SetOnPlace() override;
    void OnInteraction(InteractionSystem&) override { StartLongClickCheck(); }
    bool SupportsLongClick() override;
    void HandleLongClick() override;
    Actions GetAvailableActions(InteractionSystem& system) override;

private:
    float decorationIncomeBoost = 0;
    int furnitureDataId = -1;
};

} // namespace game
