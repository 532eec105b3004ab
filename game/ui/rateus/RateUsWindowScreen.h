#pragma once

#include "game/ui/hub/BaseUIScreen.h"

namespace game {

/// Asks whether the player is having fun, then offers the store's review or a mail to support. The game stands still.
class RateUsWindowScreen : public BaseUIScreen {
public:
    static void Describe(TypeBuilder<RateUsWindowScreen>& type);

    void Show() override;
    void Hide() override;

private:
    void OnCreated() override;
    void ShowPart(const Ref<SceneObject>& part);
    void OnCancelClicked();
    void OnYesClicked() { ShowPart(awesomeParent); }
    void OnNoClicked() { ShowPart(helpUsParent); }
    void OnRateUsClicked();
    void OnSupportClicked();

    std::string supportUrl;

    Ref<Label> rateUsText;
    Ref<SceneObject> havingFunParent;
    Ref<SceneObject> awesomeParent;
    Ref<SceneObject> helpUsParent;
};

} // namespace game
