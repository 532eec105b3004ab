/*
 * Fills the dialog from its context each time it is shown and passes clicks on to the context's
 * callbacks. SetContext therefore has to come before Show for the new texts to appear.
 */
#include "game/ui/dialogs/AcceptOrRejectGenericDialog.h"

namespace game {

void AcceptOrRejectGenericDialog::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(titleLabel, "title");
    Bind(messageLabel, "message");
    Bind(acceptButton, "accept");
    Bind(rejectButton, "reject");
    Bind(acceptButtonText, "acceptText");
    Bind(rejectButtonText, "rejectText");
}

void AcceptOrRejectGenericDialog::Show() {
    BaseUIScreen::Show();
    ResetButtonsSprites();
    titleLabel->SetText(context.Title);
    messageLabel->SetText(context.Message);

    // Handlers from an earlier Show are dropped first; otherwise a third Show would run OnAccept
    // three times per click.
    acceptButton->Clicked.Clear();
    // Reads the context at the click, so the callback that runs is the one set at that moment.
    acceptButton->Clicked += {this, [this] { context.OnAccept(); }};
    acceptButton->Object().SetActive(!context.HideAcceptButton);
    rejectButton->Clicked.Clear();
    rejectButton->Clicked += {this, [this] { context.OnReject(); }};
    rejectButton->Object().SetActive(!context.HideRejectButton);

    if (context.ChangeAcceptButtonText)
        acceptButtonText->SetText(context.AcceptButtonText);
    if (context.ChangeRejectButtonText)
        rejectButtonText->SetText(context.RejectButtonText);
}

void AcceptOrRejectGenericDialog::ResetButtonsSprites() {
    acceptButton->SetProperty("look", "primary");
    rejectButton->SetProperty("look", "danger");
}

} // namespace game
