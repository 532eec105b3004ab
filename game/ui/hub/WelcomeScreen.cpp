/*
 * Passes a press of the confirm button on to the game manager.
 */
#include "game/ui/hub/WelcomeScreen.h"

#include "game/core/flow/GameManager.h"

namespace game {

void WelcomeScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    OnClick("confirm", this, [] { GameManager::Instance()->CofirmWelcomeMessage(); });
}

} // namespace game
