#pragma once

#include "game/ui/hub/BaseUIScreen.h"

namespace game {

/// A titled message with up to two buttons. They do not close it: a context that wants that passes Hide.
class AcceptOrRejectGenericDialog : public BaseUIScreen {
public:
    struct Context {
        std::string Title;
        std::string Message;
        Callback<> OnAccept;
        bool HideAcceptButton = false;
        Callback<> OnReject;
        bool HideRejectButton = false;
        bool ChangeAcceptButtonText = false;
        std::string AcceptButtonText;
        bool ChangeRejectButtonText = false;
        std::string RejectButtonText;
    };

    void SetContext(Context value) { context = std::move(value); }
    void Show() override;
    void ResetButtonsSprites();

    void OnCreated() override;

    Context context;

private:
    Ref<Label> titleLabel, messageLabel, acceptButtonText, rejectButtonText;
    Ref<Button> acceptButton, rejectButton;
};

} // namespace game
