#include "game/ui/dialogs/TimedMessageScreen.h"

namespace game {

void TimedMessageScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(root, "banner");
    Bind(messageText, "message");
    root->SetActive(false);
}

void TimedMessageScreen::Enqueue(const std::string& text, float seconds) {
    messages.push_back({text, seconds});
    if (messages.size() == 1)
        ShowMessages();
}

Routine TimedMessageScreen::ShowMessages() {
    root->SetActive(true);
    for (; !messages.empty(); messages.pop_front()) {
        messageText->SetText(messages.front().localizedText);
        co_await Seconds(messages.front().duration);
    }
    root->SetActive(false);
}

} // namespace game
