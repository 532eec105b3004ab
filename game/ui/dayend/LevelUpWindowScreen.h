#pragma once

#include "game/ui/hub/BaseUIScreen.h"

namespace game {

/// Counts the level up and shows its rewards, which have been paid already. A video pays them once more.
class LevelUpWindowScreen : public BaseUIScreen {
public:
    using BaseUIScreen::Show;
    /// The level is the one that the player saw before.
    void Show(int level, int moneyReward, int premiumReward);
    void Hide() override;
    void OnClaim() { Hide(); }
    void OnClaimWithAd();

    void OnCreated() override;

private:
    Routine Reveal(int level, bool withMoney, bool withPremium);

    Ref<Label> levelText, scText, hcText;
    Ref<Widget> levelUpRays;
    Ref<SceneObject> levelUpIcon, scParent, hcParent, claimButton, claimAdButton;
};

} // namespace game
