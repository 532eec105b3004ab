/*
 * Fills the labels from a copied config and raises its Accepted or Canceled event when a button is
 * clicked. Setup writes to labels that OnCreated binds, so it must come after it.
 */
#include "game/ui/dialogs/ModalWindowScreen.h"

namespace game {

void ModalWindowScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(messageText, "message");
    Bind(acceptText, "acceptText");
    Bind(cancelText, "rejectText");
    OnClick("accept", this, &ModalWindowScreen::OnAccept);
    OnClick("reject", this, &ModalWindowScreen::OnCancel);
}

void ModalWindowScreen::Setup(const ModalWindowConfig& value) {
    config = value;
    messageText->SetText(config.Message);
    acceptText->SetText(config.AcceptText);
    cancelText->SetText(config.CancelText);
}

void ModalWindowScreen::OnAccept() {
    // Hiding comes first, so a handler that shows this window again is not undone.
    Hide();
    config.Accepted();
}

void ModalWindowScreen::OnCancel() {
    Hide();
    config.Canceled();
}

} // namespace game
