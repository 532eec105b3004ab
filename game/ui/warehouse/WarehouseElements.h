#pragma once

#include "game/core/catalogue/GeneralProduct.h"
#include "game/ui/Widgets.h"

namespace game {

struct WarehouseProductRecord;

/// One stored product, with a number of units to take out.
class WarehouseProductElementUI : public Presenter {
public:
    virtual void InitializeWarehouseProductElement(const WarehouseProductRecord& record, Callback<> afterTaking);
    void ChangeAmountToTake(bool decrease);
    /// Full boxes, and one more for what is left.
    virtual void OnTakeFromWarehouseClicked();

    void OnCreated() override;

protected:
    /// False, with an error line, when the catalogue has no such item.
    bool Fill(std::shared_ptr<GeneralProduct> stored, const WarehouseProductRecord& record, Callback<> afterTaking);
    void SetAmountToTake(int amount);

    std::shared_ptr<GeneralProduct> item;
    int itemCount = 0;
    int itemAmountToTake = 0;
    Callback<> actionAfterItemTook;
};

/// One stored kind of furniture. It comes out a box at a time.
class WarehouseFurnitureElementUI : public WarehouseProductElementUI {
public:
    void InitializeWarehouseProductElement(const WarehouseProductRecord& record, Callback<> afterTaking) override;
    void OnTakeFromWarehouseClicked() override;
};

} // namespace game
