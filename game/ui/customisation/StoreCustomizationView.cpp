/*
 * Sells the skins of one surface and marks the applied one. Entries are made when the view starts
 * to show and removed when the page is left. A purchase pays, applies the skin and calls back to
 * the page, which redraws all its entries, because the skin that was replaced changes its state
 * too.
 */
#include "game/ui/customisation/StoreCustomizationView.h"

#include "base/types/TypeBuilder.h"
#include "game/core/LocalizationManager.h"
#include "game/core/Utils.h"
#include "game/core/catalogue/StoreSkinDataSO.h"
#include "game/core/content/StoreSkinManager.h"
#include "game/core/economy/PlayerManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/quests/QuestsManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/Wording.h"
#include "game/ui/computer/Requirements.h"

namespace game {

void StoreSkinEntryView::OnCreated() {
    OnClick("buy", this, &StoreSkinEntryView::Buy);
    // The name and price are set as finished text, so a change of language has to write them
    // again.
    LocalizationManager::LanguageDidChanged() += {this, &StoreSkinEntryView::UpdateVisuals};
}

void StoreSkinEntryView::Setup(std::shared_ptr<StoreSkinDataSO> skin, Callback<> onBought) {
    skinData = std::move(skin);
    onSkinBoughtAction = std::move(onBought);
    const auto icon = Named<Image>(Object(), "picture");
    icon->SetPicture(skinData->IsBaseColorSkin() ? "" : skinData->GetSkinSprite());
    // A base colour skin is shown through its tint; any other shows its own sprite, with white as
    // the tint.
    icon->SetTint(skinData->IsBaseColorSkin() ? skinData->GetSkinColor() : Color::White);
    UpdateVisuals();
}

void StoreSkinEntryView::UpdateVisuals() {
    // A language change can arrive before Setup has given the entry its skin.
    if (!skinData)
        return;
    // Read from the save at each update and not kept here, so one SetSkin is enough to change what
    // both the old and the new entry show.
    const bool applied =
        DataSaver::Instance()->GetStoreSkinIdByType(skinData->GetStoreSkinType()) == skinData->GetSkinTypeId();
    Named<Label>(Object(), "name")->SetText(skinData->GetSkinName());
    Named<Label>(Object(), "price")->SetText(DollarText(skinData->GetSkinCost()));
    Named<SceneObject>(Object(), "owned")->SetActive(applied);
    Named<SceneObject>(Object(), "buy")->SetActive(!applied);
}

void StoreSkinEntryView::Buy() {
    if (!skinData) {
        LogError("Item is not set");
    } else if (!PlayerManager::Instance()->CheckIfPlayerCanBuy(skinData->GetSkinCost(), false)) {
        SendToBank();
    } else {
        // Spans the rest of the branch, so that the payment, the new skin and the quest progress
        // belong to one transaction.
        const DataSaver::Transaction transaction;
        SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
        GameManager::Instance()->DecreaseDollars(float(skinData->GetSkinCost()));
        StoreSkinManager::Instance()->SetSkin(skinData->GetStoreSkinType(), skinData->GetSkinTypeId(), true);
        // Has to follow SetSkin, since the callback redraws from the save. If skin 5 replaces skin
        // 3, entry 5 now reads as owned and entry 3 gets its buy button back.
        onSkinBoughtAction();
        QuestsManager::Instance()->CompleteQuestTarget(QuestTarget::ChangeAppearance, 1);
    }
}

void StoreCustomizationView::Describe(base::TypeBuilder<StoreCustomizationView>& type) {
    type.Field("storeSkinType", &StoreCustomizationView::storeSkinType);
}

void StoreCustomizationView::OnCreated() {
    ComputerPage::OnCreated();
    view->ShowBegan += {this, &StoreCustomizationView::InitializeView};
}

void StoreCustomizationView::InitializeView() {
    // Cleared here as well as on leaving, so that showing the page twice in a row does not double
    // the entries.
    Utils::CleanChildrens(*entriesParent);
    for (const auto& skin : StoreSkinManager::Instance()->GetStoreSkinDatas()) {
        if (skin->GetStoreSkinType() == storeSkinType)
            entryTemplate.Instantiate<StoreSkinEntryView>(entriesParent)
                ->Setup(skin, {this, &StoreCustomizationView::RefreshSkinsEntries});
    }
}

void StoreCustomizationView::OnLeft() {
    Utils::CleanChildrens(*entriesParent);
}

void StoreCustomizationView::RefreshSkinsEntries() {
    for (const auto& entry : Entries<StoreSkinEntryView>())
        entry->UpdateVisuals();
}

} // namespace game
