#pragma once

#include "game/ui/hub/BaseUIScreen.h"

namespace game {

/// The panel that says what to do next.
class TutorialMessageScreen : public BaseUIScreen {
public:
    /// Only the first message of a run brings the panel up; later ones change its texts.
    void ShowMessage(const std::string& title, const std::string& text);
    void Punch();

    void OnCreated() override;

private:
    Ref<Label> tutorialTitle;
    Ref<Label> tutorialContent;
    Ref<SceneObject> content;
    bool tutorialVisible = false;
};

} // namespace game
