/*
 * Registers the authored fields of the reminders and produces their texts. A title is either the
 * product name that the device reports or the authored text as it stands, while a description is a
 * string key drawn at random and looked up in the player's language.
 */
#include "game/core/catalogue/PushNotificationsData.h"

#include "game/core/LocalizationManager.h"
#include "game/core/Utils.h"
#include "platform/Device.h"

namespace game {

void PushNotification::Describe(TypeBuilder<PushNotification>& type) {
    type.Field("titleAsApplicationName", &PushNotification::titleAsApplicationName)
        .Field("title", &PushNotification::title);
    type.Field("descriptionKeys", &PushNotification::descriptionKeys)
        .Field("timeHours", &PushNotification::timeHours)
        .Field("count", &PushNotification::count);
    type.Field("largeIconId", &PushNotification::largeIconId).Field("smallIconId", &PushNotification::smallIconId);
}

std::string PushNotification::GetTitle() const {
    return titleAsApplicationName ? platform::Device::Current().productName : title;
}

// The device lays out its own notifications, so the text is never reversed for right-to-left.
std::string PushNotification::GetDescription() const {
    // Needs at least one key, as drawing from an empty list throws. Each call draws anew, so keep
    // the result if the same text is needed twice.
    return LocalizationManager::GetLocalizedString(Utils::RandomListElement(descriptionKeys), false);
}

void PushNotificationsData::Describe(TypeBuilder<PushNotificationsData>& type) {
    type.Field("exitPushNotifications", &PushNotificationsData::exitPushNotifications);
}

} // namespace game
