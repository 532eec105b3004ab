#pragma once

namespace standins {

/// Push messaging. It gives this install a token, reads the notification that opened the app from
/// device/launch-notification.json once, and delivers each device/push-message.json that appears while the game runs,
/// then deletes it. What the plug-in was asked to do is recorded in "push".
void InstallMessaging();

} // namespace standins
