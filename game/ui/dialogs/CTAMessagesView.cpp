/*
 * Keeps at most one entry on screen per message, with a map from each message to its entry. Show
 * ignores a message that is already there.
 */
#include "game/ui/dialogs/CTAMessagesView.h"

#include "game/core/Utils.h"
#include "game/store/interaction/ActionData.h"

namespace game {

void CTAMessageEntryView::Setup(const CTAMessage& message) {
    Named<Image>(Object(), "icon")->SetPicture(message.Icon);
    Named<Label>(Object(), "message")->SetTextKey(message.MessageKey);
}

void CTAMessagesView::OnCreated() {
    Bind(messagesParent, "messages");
    Utils::CleanChildrens(*messagesParent);
}

void CTAMessagesView::Show(const std::shared_ptr<CTAMessage>& message) {
    if (visibleMessages.contains(message))
        return;
    const auto entry = messageTemplate.Instantiate<CTAMessageEntryView>(messagesParent);
    entry->Setup(*message);
    visibleMessages[message] = entry;
}

void CTAMessagesView::Hide(const std::shared_ptr<CTAMessage>& message) {
    // Takes the record out and hands over its entry in one step, so the message can be shown again
    // later. An unknown message does nothing.
    if (const auto shown = visibleMessages.extract(message))
        shown.mapped()->Object().Destroy();
}

} // namespace game
