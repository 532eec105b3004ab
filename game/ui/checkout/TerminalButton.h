#pragma once

#include "game/ui/checkout/TerminalScreen.h"

namespace game {

/// One key of the terminal's keypad.
class TerminalButton : public Component {
public:
    static void Describe(TypeBuilder<TerminalButton>& type);

    void HandlePressed();

    void OnStarted() override;

private:
    int number = 1;
    TerminalButtonType buttonType = TerminalButtonType::NUMBER;

    Ref<TerminalScreen> terminalScreen;
};

} // namespace game
