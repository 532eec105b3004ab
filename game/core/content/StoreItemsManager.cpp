/*
 * Keeps records of the uses left for each type of tool, loaded from the save by Init and handed
 * back to it after every change. Init has to run before Add, which throws without a record, while
 * Consume only logs a warning and GetUsagesAmount answers 0. ItemConsumed and ItemAdded are raised
 * after the save has been given the new count.
 */
#include "game/core/content/StoreItemsManager.h"

#include "game/core/save/DataSaver.h"

namespace game {

void StoreItemsManager::Describe(TypeBuilder<StoreItemsManager>& type) {
    type.Field("items", &StoreItemsManager::items).Field("startingUses", &StoreItemsManager::startingUses);
    type.Field("Initialized", &StoreItemsManager::Initialized);
}

void StoreItemsManager::OnCreated() {
    LogInfo("AWAKE Storemanager");
    Singleton::OnCreated();
}

void StoreItemsManager::Init() {
    records = DataSaver::Instance()->LoadStoreItems();
    const std::size_t saved = records.size();
    for (const auto& item : items) {
        // Records are matched by type, so a tool that joins the list later gets startingUses while
        // the saved counts stay.
        if (!RecordOf(*item))
            records.push_back(std::make_shared<StoreItemRecord>(StoreItemRecord{item->ItemType, startingUses}));
    }
    if (records.size() > saved)
        Save();
    Initialized();
}

StoreItemRecord* StoreItemsManager::RecordOf(const StoreItemData& item) const {
    const auto found = std::ranges::find(records, item.ItemType, &StoreItemRecord::StoreItemType);
    return found != records.end() ? found->get() : nullptr;
}

int StoreItemsManager::GetUsagesAmount(const StoreItemData& item) const {
    const StoreItemRecord* record = RecordOf(item);
    return record ? record->Usages : 0;
}

void StoreItemsManager::Consume(const StoreItemData& item) {
    if (GetUsagesAmount(item) <= 0) {
        LogWarning("Cannot consume item that is not owned");
        return;
    }
    // The check above also covers a missing record, which counts as 0 uses, so RecordOf cannot be
    // null here.
    --RecordOf(item)->Usages;
    Save();
    ItemConsumed(item);
}

void StoreItemsManager::Add(const StoreItemData& item, int amount) {
    StoreItemRecord* record = RecordOf(item);
    if (!record)
        throw base::InvalidOperationError("The tools have not been loaded.");
    record->Usages += amount;
    Save();
    ItemAdded(item, amount);
}

void StoreItemsManager::Save() {
    DataSaver::Instance()->SaveStoreItems(records, true);
}

} // namespace game
