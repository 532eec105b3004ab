/*
 * Collects the card amount as text, key by key, and offers it to the current checkout as payment.
 * Each key press ends in UpdateVal, which shows the text and passes it to the checkout;
 * ConfirmPayment parses it, and a payment that is taken closes the screen.
 */
#include "game/ui/checkout/TerminalScreen.h"

#include "engine/ui/Label.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace game {
namespace {

// The dot counts too: "1234.56" fills it.
constexpr std::size_t MaxLength = 7;

} // namespace

void TerminalScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(payment, "payment");
    OnClick("confirm", this, &TerminalScreen::ConfirmPayment);
}

void TerminalScreen::Show() {
    BaseUIScreen::Show();
    currentValue.clear();
    UpdateVal();
}

void TerminalScreen::HandleButton(TerminalButtonType type, int number) {
    // Backspace is handled ahead of the length limit, so a full entry can still be shortened; on
    // an empty one pop_back would be undefined.
    if (type == TerminalButtonType::BACKSPACE) {
        if (!currentValue.empty())
            currentValue.pop_back();
    } else if (currentValue.size() < MaxLength) {
        currentValue += type == TerminalButtonType::DOT ? "." : std::to_string(number);
    }
    UpdateVal();
}

void TerminalScreen::UpdateVal() {
    payment->SetText(currentValue);
    if (const Ref<Checkout> checkout = InteractionSystem::Instance()->CurrentCheckout())
        checkout->UpdateTerminalVal(currentValue);
}

void TerminalScreen::ConfirmPayment() {
    const std::optional<float> value = base::ParseFloat(currentValue);
    if (!value)
        LogInfo("Invalid float format");
    else if (InteractionSystem::Instance()->CurrentCheckout()->TryPayWithCard(*value))
        Hide();
    else
        TutorialManager::Instance()->ShowInteractionError(ErrorHint::WrongPayment, false);
}

} // namespace game
