#pragma once

#include "game/store/furniture/Furniture.h"

namespace game {

/// Furniture that sells nothing, but raises the income of every sale.
class DecorationObject : public Furniture {
public:
    static void Describe(base::TypeBuilder<DecorationObject>& type);

    /// Percent.
    float GetDecorationIncomeBoost() const { return decorationIncomeBoost; }
    /// That of the decoration which the template makes.
    static float IncomeBoostOf(const Template& recipe);

    void SetOnPlace() override;
    void OnInteraction(InteractionSystem&) override { StartLongClickCheck(); }
    bool TimesItsPress() override { return true; }
    void HandleLongClick() override;

private:
    bool CanBePacked() const override { return true; }

    float decorationIncomeBoost = 0;
};

} // namespace game
