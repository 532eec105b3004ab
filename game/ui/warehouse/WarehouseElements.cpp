/*
 * Fills one row of the warehouse list and moves its stock into boxes in the store. Initializing
 * looks the item up in its catalogue and sets the starting amount; the buttons then change that
 * amount or take the goods out. Taking spawns boxes, lowers the saved stock and finally runs the
 * callback, with which the owner can refresh its list.
 */
#include "game/ui/warehouse/WarehouseElements.h"

#include "base/text/Numbers.h"
#include "game/core/catalogue/FurnitureData.h"
#include "game/core/catalogue/ProductData.h"
#include "game/core/catalogue/ProductManager.h"
#include "game/core/save/DataSaver.h"
#include "game/store/furniture/FurnitureManager.h"
#include "game/store/world/Environment.h"
#include "game/ui/Wording.h"

namespace game {

void WarehouseProductElementUI::OnCreated() {
    OnClick("minus", this, [this] { ChangeAmountToTake(true); });
    OnClick("plus", this, [this] { ChangeAmountToTake(false); });
    // The method is virtual, so a furniture row inherits this binding and still runs its own
    // version.
    OnClick("take", this, &WarehouseProductElementUI::OnTakeFromWarehouseClicked);
}

bool WarehouseProductElementUI::Fill(std::shared_ptr<GeneralProduct> stored, const WarehouseProductRecord& record,
                                     Callback<> afterTaking) {
    if (!stored) {
        LogError("null for itemId: {}", record.ProductId);
        // The row stays visible but cannot be used, as the buttons would need the missing item.
        // Callers must not set an amount after false.
        Object().Get<Widget>()->SetInteractable(false);
        return false;
    }
    item = std::move(stored);
    // Has to be set before SetAmountToTake, which limits the amount to it.
    itemCount = record.ProductCount;
    actionAfterItemTook = std::move(afterTaking);
    Named<Image>(Object(), "picture")->SetPicture(item->ProductSprite());
    Named<Label>(Object(), "name")->SetText(Localized(item->GetName()));
    Named<Label>(Object(), "stored")->SetText(fmt::format("x{}", itemCount));
    return true;
}

void WarehouseProductElementUI::InitializeWarehouseProductElement(const WarehouseProductRecord& record,
                                                                  Callback<> afterTaking) {
    // Starts at one full box or whatever is left: with 12 to a box and 7 stored, the row offers 7.
    if (Fill(ProductManager::Instance()->GetProductData(record.ProductId), record, std::move(afterTaking)))
        SetAmountToTake(item->AmountInBox());
}

void WarehouseProductElementUI::SetAmountToTake(int amount) {
    // The stock limit is applied last and wins over the minimum of 1. With 5 stored, 0 becomes 1
    // and 12 becomes 5; with none stored the result is 0.
    itemAmountToTake = std::min(std::max(amount, 1), itemCount);
    Named<Label>(Object(), "amount")->SetText(base::ToText(itemAmountToTake));
}

void WarehouseProductElementUI::ChangeAmountToTake(bool decrease) {
    SetAmountToTake(itemAmountToTake + (decrease ? -1 : 1));
}

void WarehouseProductElementUI::OnTakeFromWarehouseClicked() {
    // The boxes and the smaller stock are written together and at once.
    const DataSaver::Transaction transaction;
    // Taking 30 units at 12 to a box spawns boxes of 12, 12 and 6. The box size is the loop's
    // step, so it must be above zero.
    for (int left = itemAmountToTake; left > 0; left -= item->AmountInBox()) {
        const int units = std::min(left, item->AmountInBox());
        Environment::Instance()->SpawnCardbox(item->CardboxTemplate(), item, units);
        DataSaver::Instance()->RemoveWarehouseProduct(item->ProductId(), units);
    }
    Environment::Instance()->SaveCardboxes(true);
    // Kept last, since the warehouse screen's callback clears the rows, this one included.
    actionAfterItemTook();
}

void WarehouseFurnitureElementUI::InitializeWarehouseProductElement(const WarehouseProductRecord& record,
                                                                    Callback<> afterTaking) {
    if (Fill(FurnitureManager::Instance()->GetFurnitureDataById(record.ProductId), record, std::move(afterTaking)))
        SetAmountToTake(1);
}

void WarehouseFurnitureElementUI::OnTakeFromWarehouseClicked() {
    const DataSaver::Transaction transaction;
    const int units = std::min(itemCount, item->AmountInBox());
    // Stock is removed only if a box was really spawned; otherwise the furniture stays in the
    // warehouse.
    if (Environment::Instance()->SpawnCardbox(item->CardboxTemplate(), item, units)) {
        DataSaver::Instance()->RemoveWarehouseFurniture(item->ProductId(), units);
        Environment::Instance()->SaveCardboxes(true);
    }
    actionAfterItemTook();
}

} // namespace game
