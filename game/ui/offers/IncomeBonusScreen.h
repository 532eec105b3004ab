#pragma once

#include "game/ui/hub/BaseUIScreen.h"

namespace game {

/// Offers a while of higher income: a little for free, or more for gems.
class IncomeBonusScreen : public BaseUIScreen {
public:
    void Show() override;
    void OnFreeBonusClicked();
    void OnPremiumBonusClicked();

    void OnCreated() override;

private:
    void Grant(int seconds, float percentage, const std::string& event);

    Ref<Label> premiumBonusCostText;
};

} // namespace game
