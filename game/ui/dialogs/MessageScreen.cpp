/*
 * An interaction hint and an error share one label: both go through ShowLine, so a new text
 * replaces the old one whatever its kind. An error with a positive time also starts HideAfter,
 * which takes the line down again.
 */
#include "game/ui/dialogs/MessageScreen.h"

namespace game {

void MessageScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(actionName, "message");
    Bind(interactionHint, "line");
}

void MessageScreen::ShowInteractionPossible(const std::string& text, bool left) {
    ShowLine(text, left, infoColor);
}

void MessageScreen::ShowError(const std::string& text, bool left, float seconds) {
    ShowLine(text, left, errorCOlor);
    shouldHide = seconds > 0;
    if (shouldHide)
        HideAfter(seconds);
}

void MessageScreen::HideInfo() {
    interactionHint->SetActive(false);
}

void MessageScreen::ShiftMessageLeft(bool left) {
    Vec3 place = interactionHint->LocalPosition();
    place.x = left ? -200.0f : 0.0f;
    interactionHint->SetLocalPosition(place);
}

void MessageScreen::ShowLine(const std::string& text, bool left, Color color) {
    ShiftMessageLeft(left);
    actionName->SetText(text);
    actionName->SetTextColor(color);
    interactionHint->SetActive(true);
}

Routine MessageScreen::HideAfter(float seconds) {
    co_await Seconds(seconds);
    // ShowError with no seconds clears shouldHide, so a wait begun by an earlier error then leaves
    // the new line up.
    if (shouldHide)
        HideInfo();
}

} // namespace game
