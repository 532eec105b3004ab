#pragma once

#include "game/ui/hub/BaseUIScreen.h"

namespace game {

/// The line at the bottom that says what the player can do, or what went wrong.
class MessageScreen : public BaseUIScreen {
public:
    void ShowInteractionPossible(const std::string& text, bool left);
    /// With no seconds it stays until it is hidden.
    void ShowError(const std::string& text, bool left, float seconds);
    void HideInfo();
    void ShiftMessageLeft(bool left);

    void OnCreated() override;

private:
    void ShowLine(const std::string& text, bool left, Color color);
    Routine HideAfter(float seconds);

    Ref<Label> actionName;
    Ref<SceneObject> interactionHint;
    Color infoColor = Color::White;
    Color errorCOlor = Color::Hex(0xff7a70); ///< Pure red is unreadable on the dark ground.
    bool shouldHide = false;
};

} // namespace game
