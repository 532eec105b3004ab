/*
 * Registers the reminder data and the three device components under the names of their fields;
 * nothing here schedules or shows a reminder.
 */
#include "game/ui/purchases/PushNotificationsManager.h"

#include "game/core/catalogue/PushNotificationsData.h"

namespace game {

void PushNotificationsManager::Describe(TypeBuilder<PushNotificationsManager>& type) {
    type.Field("notifications", &PushNotificationsManager::notifications)
        .Field("androidManager", &PushNotificationsManager::androidManager);
    type.Field("iosManager", &PushNotificationsManager::iosManager)
        .Field("platformManager", &PushNotificationsManager::platformManager);
}

} // namespace game
