#pragma once

#include "game/ui/Widgets.h"

namespace game {

/// The corner with the quests button.
class TopLeftView : public Presenter {
public:
    void ShowQuestsButton() { questsButton->SetActive(true); }
    void ShowQuestsScreen();
    /// Ignored while the quests screen is open.
    void ActivateQuestsNotification(bool shown);

    void OnCreated() override;

private:
    Ref<SceneObject> questsButton, questsNotification;
};

} // namespace game
