/*
 * Lets the player lay out, take back and confirm change for the current checkout. The screen keeps
 * no amount itself: the change buttons add to the checkout, ResetChange passes the reset on to it,
 * and CofirmChange acts on its verdict.
 */
#include "game/ui/checkout/GiveChangeScreen.h"

#include "game/store/checkout/Checkout.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/ui/checkout/ChangeButton.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace game {

void GiveChangeScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    for (const Ref<ChangeButton>& button : Object().GetAllInChildren<ChangeButton>(true))
        moneyObjects.push_back(button->Object());
    OnClick("reset", this, &GiveChangeScreen::ResetChange);
    OnClick("confirm", this, &GiveChangeScreen::CofirmChange);
}

void GiveChangeScreen::Show() {
    BaseUIScreen::Show();
    // Whatever was switched off since the last showing, the coins and notes are there again.
    for (const Ref<SceneObject>& money : moneyObjects)
        money->SetActive(true);
}

void GiveChangeScreen::ResetChange() {
    InteractionSystem::Instance()->CurrentCheckout()->ResetChange();
}

void GiveChangeScreen::CofirmChange() {
    // Only an accepted amount closes the screen; too little or too much leaves it open with a hint
    // of its own, so the player can correct the change.
    switch (InteractionSystem::Instance()->CurrentCheckout()->ConfirmChange()) {
    case ChangeResult::Accepted:
        Hide();
        break;
    case ChangeResult::TooLittle:
        TutorialManager::Instance()->ShowInteractionError(ErrorHint::WrongChange, true);
        break;
    case ChangeResult::TooMuch:
        TutorialManager::Instance()->ShowInteractionError(ErrorHint::WrongChangeTooMuch, true);
        break;
    }
}

} // namespace game
