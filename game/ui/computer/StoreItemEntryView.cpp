/*
 * Shows one tool with its price and remaining uses, and sells more of them. Setup supplies the
 * item, and the texts are rewritten on enabling, on consumption and after a purchase. The entry
 * listens for consumption only while it is enabled.
 */
#include "game/ui/computer/StoreItemEntryView.h"

#include "base/text/Numbers.h"
#include "game/core/catalogue/StoreItemData.h"
#include "game/core/content/StoreItemsManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/Wording.h"
#include "game/ui/computer/Requirements.h"

namespace game {

void StoreItemEntryView::OnCreated() {
    Bind(itemNameText, "name");
    Bind(owned, "owned");
    Bind(ownedAmountText, "ownedAmount");
    Bind(priceText, "price");
    Bind(icon, "picture");
    OnClick("buy", this, &StoreItemEntryView::Buy);
}

void StoreItemEntryView::OnEnabled() {
    StoreItemsManager::Instance()->ItemConsumed += {this, &StoreItemEntryView::OnItemConsumed};
    // Uses may have changed while the entry was disabled and not listening.
    UpdateTexts();
}

void StoreItemEntryView::OnDisabled() {
    // The manager may already be gone when the entry is switched off, and then there is nothing to
    // unsubscribe from.
    if (const auto items = StoreItemsManager::Instance())
        items->ItemConsumed -= {this, &StoreItemEntryView::OnItemConsumed};
}

void StoreItemEntryView::Setup(std::shared_ptr<StoreItemData> value) {
    item = std::move(value);
    icon->SetPicture(item->Icon);
    UpdateTexts();
}

void StoreItemEntryView::OnItemConsumed(const StoreItemData& consumed) {
    // Items are told apart by address, so the event has to carry the same object that Setup was
    // given.
    if (&consumed == item.get())
        UpdateTexts();
}

void StoreItemEntryView::UpdateTexts() {
    // The entry can be enabled before Setup has run.
    if (!item)
        return;
    const int uses = StoreItemsManager::Instance()->GetUsagesAmount(*item);
    itemNameText->SetTextKey(item->NameLocalizationKey);
    priceText->SetText(DollarText(item->PriceMoney));
    owned->SetActive(uses > 0);
    ownedAmountText->SetText(base::ToText(uses));
}

void StoreItemEntryView::Buy() {
    if (!item) {
        LogError("Item is not set");
    } else if (!item->CanAfford()) {
        SendToBank();
    } else {
        // Keeps the payment and the added uses within one transaction.
        const DataSaver::Transaction transaction;
        SoundEngine::Instance()->PlayClip(UIClipType::CLICK);
        item->ConsumePriceMoney();
        StoreItemsManager::Instance()->Add(*item, item->UsesToAddOnPurchase);
        // The entry subscribes only to consumption, so a purchase has to redraw the count itself.
        UpdateTexts();
    }
}

} // namespace game
