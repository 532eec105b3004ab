/*
 * Holds the level and money checks that the store entries share, together with the label colours,
 * offers and refusal that go with them.
 */
#include "game/ui/computer/Requirements.h"

#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/Wording.h"
#include "game/ui/hub/MainUIManager.h"
#include "game/ui/offers/ContextOfferScreen.h"

namespace game {

void ShowRequirementMet(Label& label, bool met) {
    label.SetTextColor(Color::Hex(met ? 0x23a03a : 0xe8463f));
}

void ShowRequiredLevel(Label& label, int requiredLevel) {
    // The label counts levels from 1, so a required level of 0 reads as 1; the comparison below
    // stays on the raw value.
    label.SetText(KeyAndValue("UI_REQUIRED_STORE_LEVEL", requiredLevel + 1));
    ShowRequirementMet(label, HasStoreLevel(requiredLevel));
}

bool HasStoreLevel(int requiredLevel) {
    return StoreLevelManager::Instance()->GetStoreLevel() >= requiredLevel;
}

void ShowBuyable(SceneObject& button, bool buyable) {
    button.Get<Widget>()->SetProperty("available", buyable);
}

bool IsNewlyReached(int requiredLevel, int seenAtLevel) {
    // For required level 5, a seen level of 4 and a store level of 6 count as new; a seen level of
    // 5 does not.
    return seenAtLevel < requiredLevel && HasStoreLevel(requiredLevel);
}

void OfferMissingDollars(float price) {
    // The offer is for the shortfall, not the price: 100 asked with 30 in hand offers 70.
    Hub().contextOfferScreen->Show(PriceType::Money, price - DataSaver::Instance()->GetDollars());
}

void OfferMissingPremium(int price) {
    Hub().contextOfferScreen->Show(PriceType::Premium, float(price - DataSaver::Instance()->GetPremium()));
}

void SendToBank() {
    SoundEngine::Instance()->PlayClip(UIClipType::WRONG);
    GameManager::Instance()->ShowIAPStore();
}

} // namespace game
