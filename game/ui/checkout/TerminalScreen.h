#pragma once

#include "game/ui/hub/BaseUIScreen.h"

namespace engine {
class Label;
}

namespace game {

enum class TerminalButtonType { NUMBER = 0, DOT = 1, BACKSPACE = 2 };

/// The keypad on which the player types the amount of a card payment.
class TerminalScreen : public BaseUIScreen {
public:
    void Show() override;
    void HandleButton(TerminalButtonType type, int number);
    /// Shows what has been typed, here and on the counter's terminal.
    void UpdateVal();
    void ConfirmPayment();

    void OnCreated() override;

private:
    Ref<engine::Label> payment;
    std::string currentValue;
};

} // namespace game
