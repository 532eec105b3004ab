/*
 * Shows the tutorial's current title and text in a panel that opens with a sound on the first
 * message. Later messages only replace the texts, and Punch draws attention to a finished step.
 */
#include "game/ui/tutorial/TutorialMessageScreen.h"

#include "engine/tween/PoseTweens.h"
#include "game/store/sound/SoundEngine.h"

namespace game {

void TutorialMessageScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    // ShowMessage and Punch use these references unchecked, so they must be bound before either is
    // called.
    Bind(tutorialTitle, "title");
    Bind(tutorialContent, "text");
    Bind(content, "content");
}

void TutorialMessageScreen::ShowMessage(const std::string& title, const std::string& text) {
    if (!std::exchange(tutorialVisible, true)) {
        SoundEngine::Instance()->PlayClip(UIClipType::NOTIFICATION);
        Show();
    }
    tutorialTitle->SetText(title);
    tutorialContent->SetText(text);
}

void TutorialMessageScreen::Punch() {
    // Skipped steps punch in the same frame, and must not add up.
    engine::CompleteTweens(*content);
    engine::PunchScale(content, Vec3::One * 0.1f, 0.7f, 5, 1);
}

} // namespace game
