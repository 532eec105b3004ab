#include "game/ui/dialogs/TimedMessageScreen.h"

#include "game/core/flow/Hub.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/ui/computer/ShopScreen.h"
#include "game/ui/hub/MainUIManager.h"

namespace game {

void TimedMessageScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(root, "banner");
    Bind(banner, "banner");
    Bind(messageText, "message");
    root->SetActive(false);
}

void TimedMessageScreen::Enqueue(const std::string& text, float seconds) {
    messages.push_back({text, seconds});
    if (messages.size() == 1)
        ShowMessages();
}

void TimedMessageScreen::OnUpdate() {
    // The computer opens and closes under a message as well, and the player steps into and out of the till; the banner
    // moves with them.
    if (root->IsActive())
        Place();
}

void TimedMessageScreen::Place() {
    if (const bool overComputer = Hub().shopScreen->IsVisible(); overComputer != docked) {
        docked = overComputer;
        banner->SetProperty("docked", docked);
    }
    if (const bool till = bool(InteractionSystem::Instance()->CurrentCheckout()); till != atTill) {
        atTill = till;
        banner->SetProperty("atTill", atTill);
    }
}

Routine TimedMessageScreen::ShowMessages() {
    Place();
    root->SetActive(true);
    for (; !messages.empty(); messages.pop_front()) {
        messageText->SetText(messages.front().localizedText);
        co_await Seconds(messages.front().duration);
    }
    root->SetActive(false);
}

} // namespace game
