#pragma once

#include "engine/scene/Component.h"
#include "platform/bridge/JavaObject.h"
#include "sdk/services/messaging/IFirebaseMessagingService.h"

namespace Halvern::Firebase::Android {

class AndroidFirebaseMessagingService;

/// Sits on the scene object to which the messaging plug-in sends its callbacks by name.
class AndroidFirebaseMessagingComponent : public engine::Component {
public:
    static void Describe(base::TypeBuilder<AndroidFirebaseMessagingComponent>& type);

    /// The service that the callbacks go to; they do nothing without one.
    Ref<AndroidFirebaseMessagingService> Service;

private:
    void OnMessageReceived(const std::string& json);
    void OnTokenFetchSucceeded(const std::string& token);
    void OnTokenFetchFailed(const std::string& error);
};

/// Push messaging over the publisher's messaging plug-in.
class AndroidFirebaseMessagingService : public CoreService, public IFirebaseMessagingService {
public:
    static constexpr char IntentExtrasMessageID[] = "google.message_id";
    /// Only keys of this beginning are the publisher's; the rest belongs to the push provider.
    static constexpr char PublisherKeyPrefix[] = "quenmark.";

    const MessageData& LastMessageData() const override { return lastMessageData; }
    void ClearMessages() override;
    const std::optional<std::string>& PushToken() const override { return pushToken; }
    void FetchMessages() override { ProcessIntentExtras(); }
    void ManualRegisterNotification() override;

    void OnMessageReceived(const std::string& json);
    void OnTokenFetchSucceeded(const std::string& token);
    void OnTokenFetchFailed(const std::string& error);

    Event<> InitializationSucceeded;
    Event<> InitializationFailed;

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void ProcessIntentExtras();

    platform::JavaObjectPtr javaClass;
    std::string gameObjectName;
    MessageData lastMessageData;
    std::optional<std::string> pushToken;
};

} // namespace Halvern::Firebase::Android
