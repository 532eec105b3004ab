/*
 * Queues messages and runs one routine that works through them, with the banner active from the
 * first to the last. The banner also follows the computer's visibility through its docked
 * property.
 */
#include "game/ui/dialogs/TimedMessageScreen.h"

namespace game {

void TimedMessageScreen::Describe(TypeBuilder<TimedMessageScreen>& type) {
    type.Base<BaseUIScreen>().Field("computer", &TimedMessageScreen::computer);
}

void TimedMessageScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(banner, "banner");
    Bind(messageText, "message");
    banner->Object().SetActive(false);
    // The computer opens and closes under a message as well; the banner moves with it.
    computer->ShowBegan += {this, &TimedMessageScreen::FollowComputer};
    computer->HideBegan += {this, &TimedMessageScreen::FollowComputer};
}

void TimedMessageScreen::FollowComputer() {
    banner->SetProperty("docked", computer->IsVisible());
}

void TimedMessageScreen::Enqueue(const std::string& text, float seconds) {
    messages.push_back({text, seconds});
    // A longer queue means the routine is already running and will reach this message itself.
    if (messages.size() == 1)
        ShowMessages();
}

Routine TimedMessageScreen::ShowMessages() {
    banner->Object().SetActive(true);
    // A message is popped after its wait, so the queue is not empty while one is showing and
    // Enqueue starts no second routine.
    for (; !messages.empty(); messages.pop_front()) {
        messageText->SetText(messages.front().localizedText);
        co_await Seconds(messages.front().duration);
    }
    banner->Object().SetActive(false);
}

} // namespace game
