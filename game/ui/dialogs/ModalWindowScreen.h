#pragma once

#include "game/ui/hub/BaseUIScreen.h"

namespace game {

struct ModalWindowConfig {
    std::string Message;
    std::string AcceptText;
    std::string CancelText;
    Event<> Accepted;
    Event<> Canceled;
};

/// A question with two answers. Either closes it.
class ModalWindowScreen : public BaseUIScreen {
public:
    /// Does not show the window.
    void Setup(const ModalWindowConfig& value);
    void OnAccept();
    void OnCancel();

    void OnCreated() override;

private:
    Ref<Label> messageText, acceptText, cancelText;
    ModalWindowConfig config;
};

} // namespace game
