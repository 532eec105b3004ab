#pragma once

#include "game/ui/hub/BaseUIScreen.h"
#include <deque>

namespace game {

/// A banner that shows messages one after another, each for its full time.
class TimedMessageScreen : public BaseUIScreen {
public:
    static void Describe(TypeBuilder<TimedMessageScreen>& type);

    void Enqueue(const std::string& text, float seconds);
    /// Beside the customer at the till, the banner keeps to the right.
    void ShowAtTill(bool atTill) { banner->SetProperty("atTill", atTill); }

    void OnCreated() override;

private:
    void FollowComputer();

    struct Message {
        std::string localizedText;
        float duration = 0;
    };

    Routine ShowMessages();

    Ref<View> computer; ///< While it is open, the banner keeps to its bar.
    Ref<Widget> banner;
    Ref<Label> messageText;
    std::deque<Message> messages; ///< The first is on the screen.
};

} // namespace game
