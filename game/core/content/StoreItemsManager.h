#pragma once

#include "engine/scene/SceneEvent.h"
#include "game/core/Singleton.h"
#include "game/core/catalogue/StoreItemData.h"
#include "game/core/save/SaveRecords.h"

namespace game {

/// Counts the uses that the tools have left.
class StoreItemsManager : public Singleton<StoreItemsManager> {
public:
    static void Describe(TypeBuilder<StoreItemsManager>& type);

    Event<const StoreItemData&, int> ItemAdded;
    Event<const StoreItemData&> ItemConsumed;
    engine::SceneEvent Initialized;

    /// A tool that the save does not know yet starts with a few uses.
    void Init();
    const std::vector<std::shared_ptr<StoreItemData>>& Items() const { return items; }

    /// 0 before Init.
    int GetUsagesAmount(const StoreItemData& item) const;
    void Consume(const StoreItemData& item);
    void Add(const StoreItemData& item, int amount);

private:
    void OnCreated() override;
    StoreItemRecord* RecordOf(const StoreItemData& item) const;
    void Save();

    std::vector<std::shared_ptr<StoreItemData>> items;
    int startingUses = 5;
    Records<StoreItemRecord> records;
};

} // namespace game
