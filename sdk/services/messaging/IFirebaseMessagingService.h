#pragma once

#include "sdk/core/services/CoreService.h"

namespace Halvern::Firebase {

using MessageData = OrderedMap<std::string, std::string>;

/// Push messages and the token that the push provider knows this install by.
class IFirebaseMessagingService : public virtual ICoreService {
public:
    /// The publisher's keys of a message that arrived, or none when it could not be read.
    Event<const std::optional<MessageData>&> MessageReceived;
    Event<const std::string&> TokenReceived;

    /// The publisher's keys of the last message, also of the one that opened the app.
    virtual const MessageData& LastMessageData() const = 0;
    /// Takes the notifications of this app off the device's notification list.
    virtual void ClearMessages() = 0;
    /// None until the provider has given it.
    virtual const std::optional<std::string>& PushToken() const = 0;
    /// Reads the notification that opened the app again; each message is reported once in a run.
    virtual void FetchMessages() = 0;
    virtual void ManualRegisterNotification() = 0;
};

} // namespace Halvern::Firebase
