/*
 * Presents one store expansion and sells it. Init stores the section, writes its texts through
 * UpdateData and then its colours, dot and owned state through UpdateState. A language change
 * repeats only the texts, and a purchase repeats only the state. BuySection checks availability
 * before money, then pays, raises the enlargement count and resizes the supermarket.
 */
#include "game/ui/computer/SectionBuyEntry.h"

#include "game/core/LocalizationManager.h"
#include "game/core/catalogue/SectionData.h"
#include "game/core/economy/StoreLevelManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/sound/SoundEngine.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "game/ui/Wording.h"
#include "game/ui/computer/Requirements.h"

namespace game {

void SectionBuyEntry::OnCreated() {
    Bind(sectionName, "name");
    Bind(requiredLevel, "requiredLevel");
    Bind(requiredSection, "requiredSection");
    Bind(price, "price");
    Bind(buyButton, "buy");
    Bind(owned, "owned");
    Bind(notOwned, "notOwned");
    Bind(notification, "dot");
    OnClick("buy", this, &SectionBuyEntry::BuySection);
    LocalizationManager::LanguageDidChanged() += {this, &SectionBuyEntry::UpdateData};
}

void SectionBuyEntry::Init(std::shared_ptr<IBuyable> buyable) {
    // The cast yields null for any other kind of buyable, and the next call dereferences the
    // result, so a SectionData has to be passed.
    currentSection = std::dynamic_pointer_cast<SectionData>(buyable);
    UpdateData();
    UpdateState();
}

void SectionBuyEntry::UpdateData() {
    const int id = currentSection->SectionId();
    sectionName->SetText(KeyAndValue("UI_SECTION", id + 1));
    ShowRequiredLevel(*requiredLevel, currentSection->RequiredStoreLevel());
    // Ids count from 0, so the id itself is the shown number of the section before: id 2 is titled
    // 3 and asks for section 2. The first section asks for none.
    requiredSection->SetText(id > 0 ? KeyAndValue("UI_REQUIRED_SECTION", id) : "");
    price->SetText(DollarText(currentSection->GetPrice(), MoneyForm::Shortest));
}

void SectionBuyEntry::UpdateState() {
    ShowRequirementMet(*requiredLevel, HasStoreLevel(currentSection->RequiredStoreLevel()));
    // Sections are bought in order, and the count of enlargements stands for the next id: with 2
    // bought, ids 0 to 2 meet this requirement and id 3 does not.
    ShowRequirementMet(*requiredSection, DataSaver::Instance()->GetStoreEnlargements() >= currentSection->SectionId());
    ShowBuyable(*buyButton, currentSection->IsAvailable());
    owned->SetActive(currentSection->IsUnlocked());
    notOwned->SetActive(!currentSection->IsUnlocked());
    notification->SetActive(IsNew());
}

bool SectionBuyEntry::IsNew() const {
    // A section already owned gets no dot, even if its level was reached since the last look.
    return !currentSection->IsUnlocked() && IsNewlyReached(currentSection->RequiredStoreLevel(),
                                                           StoreLevelManager::Instance()->GetExpansionsSeenAtLevel());
}

void SectionBuyEntry::BuySection() {
    const float cost = currentSection->GetPrice();
    SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
    // An unavailable section is refused before the money is looked at, so no dollar offer appears
    // for something that could not be bought anyway.
    if (!currentSection->IsAvailable()) {
        SoundEngine::Instance()->PlayClip(UIClipType::WRONG);
    } else if (DataSaver::Instance()->GetDollars() < cost) {
        OfferMissingDollars(cost);
    } else {
        const DataSaver::Transaction transaction;
        GameManager::Instance()->DecreaseDollars(cost);
        // The count has to rise before UpdateState runs, since that reads it to colour the section
        // requirement.
        DataSaver::Instance()->IncreaseStoreEnlargements();
        Environment::Instance()->GetSupermarket()->UpdateSize(false, true);
        UpdateState();
    }
}

} // namespace game
