/*
 * Tutorial steps that end on a button click or on a bought cart, with a hand pointing at the
 * button meanwhile. SetActive subscribes and shows the hand; HandleDone undoes both. The named
 * variant only works out its list of buttons and leaves the rest to PressButtonObjective.
 */
#include "game/ui/tutorial/ButtonObjectives.h"

#include "game/core/catalogue/ProductManager.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace game {

void PressButtonObjective::Describe(TypeBuilder<PressButtonObjective>& type) {
    type.Base<PlayerObjective>()
        .Field("buttonsToCheck", &PressButtonObjective::buttonsToCheck)
        .Field("buttonIndexToFocus", &PressButtonObjective::buttonIndexToFocus)
        .Field("handShift", &PressButtonObjective::handShift)
        .Field("handRotation", &PressButtonObjective::handRotation);
}

void PressButtonObjective::SetActive() {
    for (const Ref<Button>& button : buttonsToCheck)
        button->Clicked += {this, &PressButtonObjective::OnButtonClicked};
    // The hand is optional: an index outside the list, such as -1 or 0 with an empty list, shows
    // none, while clicks on all listed buttons still count.
    if (buttonIndexToFocus >= 0 && buttonIndexToFocus < std::ssize(buttonsToCheck))
        TutorialManager::Instance()->ShowGuiHand(buttonsToCheck[buttonIndexToFocus]->Object(), handShift, handRotation);
}

void PressButtonObjective::OnButtonClicked() {
    LogInfo("Button clicked tutorial");
    CompleteAndNotify();
}

void PressButtonObjective::HandleDone() {
    for (const Ref<Button>& button : buttonsToCheck) {
        if (button)
            button->Clicked -= {this, &PressButtonObjective::OnButtonClicked};
    }
    TutorialManager::Instance()->HideGuiHand();
}

void PressNamedButtonsObjective::Describe(TypeBuilder<PressNamedButtonsObjective>& type) {
    type.Base<PressButtonObjective>()
        .Field("parent", &PressNamedButtonsObjective::parent)
        .Field("buttonsName", &PressNamedButtonsObjective::buttonsName);
}

void PressNamedButtonsObjective::SetActive() {
    // The list is rebuilt at each activation and must be complete before the base method runs,
    // which subscribes to exactly these buttons. Buttons created later are not watched.
    buttonsToCheck = parent->GetAllInChildren<Button>(true);
    // The focus index counts what is left after this filter. With Close, AddToCartButton1 and
    // AddToCartButton2, index 0 points the hand at AddToCartButton1.
    std::erase_if(buttonsToCheck,
                  [&](const auto& button) { return !button->Object().Name().starts_with(buttonsName); });
    PressButtonObjective::SetActive();
}

void CustomActionShowButtonObjective::Describe(TypeBuilder<CustomActionShowButtonObjective>& type) {
    type.Base<PlayerObjective>()
        .Field("buttonsToCheck", &CustomActionShowButtonObjective::buttonsToCheck)
        .Field("handShift", &CustomActionShowButtonObjective::handShift)
        .Field("handRotation", &CustomActionShowButtonObjective::handRotation);
}

void CustomActionShowButtonObjective::SetActive() {
    if (buttonsToCheck)
        TutorialManager::Instance()->ShowGuiHand(buttonsToCheck->Object(), handShift, handRotation);
    // Outside the test above, so the step can be completed even when there is no button to point
    // at.
    ProductManager::Instance()->OnStoreCartBought += {this, &CustomActionShowButtonObjective::OnStoreCartBought};
}

void CustomActionShowButtonObjective::OnStoreCartBought() {
    LogInfo("Button clicked tutorial");
    CompleteAndNotify();
}

void CustomActionShowButtonObjective::HandleDone() {
    ProductManager::Instance()->OnStoreCartBought -= {this, &CustomActionShowButtonObjective::OnStoreCartBought};
    TutorialManager::Instance()->HideGuiHand();
}

} // namespace game
