#pragma once

#include "game/ui/Widgets.h"

namespace game {

/// The player's dollars and gems, what was just earned, and the income bonus while one runs.
class CurrencyCounters : public Presenter {
public:
    void UpdateDollars(float value);
    void UpdatePremium(int value);
    void ShowAdding(float value);

    void OnCreated() override;

private:
    void OnUpdate() override;

    Ref<Label> dollars, premiumCurrency, addingDollarsValue, bonusIncomeText;
    Ref<SceneObject> bonusLine;
};

} // namespace game
