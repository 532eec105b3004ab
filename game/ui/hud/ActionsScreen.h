#pragma once

#include "game/ui/hub/BaseUIScreen.h"
#include "game/ui/hud/ActionButton.h"

namespace game {

/// The screen that is current during play: the action buttons and the end-day button.
class ActionsScreen : public BaseUIScreen {
public:
    /// Actions beyond the number of buttons are not shown.
    void ShowActions(const Actions& actions);
    void ShowEndDay(bool shown) { endDayAction->SetActive(shown); }

    void OnCreated() override;

private:
    Ref<SceneObject> actionContainer, endDayAction;
    std::vector<Ref<ActionButton>> actionButtons;
};

} // namespace game
