#pragma once

#include "game/core/Singleton.h"

namespace game {

class PushNotificationsData;

/// Where the reminders would be handed to Android's notifications.
class PushNotificationsAndroidManager : public Component {};
/// Where they would be handed to iOS.
class PushNotificationsIosManager : public Component {};
/// Where they would go on any other device.
class PushNotificationsPlatformManager : public Component {};

/// Holds the reminders for after the player has left, and the places that would show them. The game schedules none.
class PushNotificationsManager : public Singleton<PushNotificationsManager> {
public:
    static void Describe(TypeBuilder<PushNotificationsManager>& type);

    const std::shared_ptr<PushNotificationsData>& Notifications() const { return notifications; }

private:
    std::shared_ptr<PushNotificationsData> notifications;
    Ref<PushNotificationsAndroidManager> androidManager;
    Ref<PushNotificationsIosManager> iosManager;
    Ref<PushNotificationsPlatformManager> platformManager;
};

} // namespace game
