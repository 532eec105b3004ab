#pragma once

#include "game/core/Vocabulary.h"

namespace game {

/// A reminder that the device could show while the game is closed.
struct PushNotification {
    static void Describe(TypeBuilder<PushNotification>& type);

    int TimeHours() const { return timeHours; }
    int Count() const { return count; }
    const std::string& LargeIconId() const { return largeIconId; }
    const std::string& SmallIconId() const { return smallIconId; }

    /// The game's own name, or the authored title.
    std::string GetTitle() const;
    /// One of the texts, drawn at random, in the player's language.
    std::string GetDescription() const;

private:
    bool titleAsApplicationName = false;
    std::string title;
    std::vector<std::string> descriptionKeys; ///< String keys.
    int timeHours = 0;                        ///< After the game was left.
    int count = 0;
    std::string largeIconId;
    std::string smallIconId;
};

/// The reminders for after the player has left the game.
class PushNotificationsData {
public:
    static void Describe(TypeBuilder<PushNotificationsData>& type);

    const std::vector<PushNotification>& ExitPushNotifications() const { return exitPushNotifications; }

private:
    std::vector<PushNotification> exitPushNotifications;
};

} // namespace game
