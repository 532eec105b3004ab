#pragma once

#include "game/ui/hub/BaseUIScreen.h"
#include <deque>

namespace game {

/// A banner that shows messages one after another, each for its full time.
class TimedMessageScreen : public BaseUIScreen {
public:
    void Enqueue(const std::string& text, float seconds);

    void OnCreated() override;

private:
    void OnUpdate() override;
    void Place();

    struct Message {
        std::string localizedText;
        float duration = 0;
    };

    Routine ShowMessages();

    Ref<SceneObject> root;
    Ref<Widget> banner;
    bool docked = false; ///< Placed in the computer's bar.
    bool atTill = false; ///< Placed beside the customer at the till.
    Ref<Label> messageText;
    std::deque<Message> messages; ///< The first is on the screen.
};

} // namespace game
