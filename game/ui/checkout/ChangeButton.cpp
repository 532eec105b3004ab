/*
 * Turns a press on one coin or note into change laid out at the current checkout. OnStarted writes
 * the caption and connects the click; GiveChange asks the checkout whether it takes more, then
 * hands it the template and the amount in dollars, or shows a hint and adds nothing.
 */
#include "game/ui/checkout/ChangeButton.h"

#include "base/types/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/store/checkout/Checkout.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/Wording.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace game {

void ChangeButton::Describe(TypeBuilder<ChangeButton>& type) {
    type.Field("changeVal", &ChangeButton::changeVal)
        .Field("dollars", &ChangeButton::dollars)
        .Field("moneyTemplate", &ChangeButton::moneyTemplate);
}

void ChangeButton::OnStarted() {
    const Ref<engine::Button> button = Object().Get<engine::Button>();
    button->Clicked += {this, &ChangeButton::GiveChange};
    // With changeVal 25 and dollars off, the caption is "25C" and GetChangeValue gives 0.25.
    button->SetText(dollars ? DollarText(changeVal) : fmt::format("{}C", changeVal));
}

void ChangeButton::GiveChange() {
    LogInfo("Givving change {}", ToText(GetChangeValue()));
    const Ref<Checkout> checkout = InteractionSystem::Instance()->CurrentCheckout();
    if (!checkout->CanGiveMoreChange()) {
        TutorialManager::Instance()->ShowInteractionError(ErrorHint::ToMuchChange, false);
        return;
    }
    checkout->AddMoreChange(moneyTemplate, GetChangeValue());
    SoundEngine::Instance()->PlayClip(dollars ? PlayerEffect::BILL : PlayerEffect::COIN);
}

} // namespace game
