/*
 * Forwards a keypad press to the TerminalScreen above it, with a click sound. OnStarted looks for
 * that screen among the parents, so a key has to sit beneath one.
 */
#include "game/ui/checkout/TerminalButton.h"

#include "base/types/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/store/sound/SoundEngine.h"

namespace game {

void TerminalButton::Describe(TypeBuilder<TerminalButton>& type) {
    type.Field("number", &TerminalButton::number).Field("buttonType", &TerminalButton::buttonType);
}

void TerminalButton::OnStarted() {
    terminalScreen = Object().GetInParent<TerminalScreen>();
    const Ref<engine::Button> button = Object().Get<engine::Button>();
    button->Clicked += {this, &TerminalButton::HandlePressed};
    // Keys of the other types keep the caption they already have.
    if (buttonType == TerminalButtonType::NUMBER)
        button->SetText(std::to_string(number));
}

void TerminalButton::HandlePressed() {
    SoundEngine::Instance()->PlayClip(UIClipType::TERMINAL_CLICK);
    terminalScreen->HandleButton(buttonType, number);
}

} // namespace game
