/*
 * Turns boxes that touch the pallet into warehouse stock, opens the stock list on a quick tap, and
 * keeps the pallet's pose in the save. A press starts the timing inherited from Interactable,
 * which ends either in a tap that a routine here picks up or in a long press that begins a move.
 * The trigger is off from the start of that move until the pallet is set down.
 */
#include "game/store/furniture/WarehousePallet.h"

#include "engine/physics/Collider.h"
#include "game/core/catalogue/GeneralProduct.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/interaction/InteractionSystem.h"
#include "game/store/world/Environment.h"

namespace game {

void WarehousePallet::Describe(TypeBuilder<WarehousePallet>& type) {
    type.Base<Furniture>().Field("palletTrigger", &WarehousePallet::palletTrigger);
}

void WarehousePallet::OnEnabled() {
    DataSaver::OnDataLoaded() += {this, &WarehousePallet::UpdatePalletPositionAndRotation};
}

void WarehousePallet::OnDisabled() {
    DataSaver::OnDataLoaded() -= {this, &WarehousePallet::UpdatePalletPositionAndRotation};
}

void WarehousePallet::UpdatePalletPositionAndRotation() {
    DataSaver& save = *DataSaver::Instance();
    // Zero means that no pose has been stored yet, so the scene's pose is written before the value
    // becomes 1; from then on each load applies the stored pose.
    if (save.GetWarehousePositionRestartValue() == 0) {
        SavePose();
        save.SetWarehousePositionRestartValue(1);
    } else {
        const auto [position, rotation] = save.GetWarehouseObjectPositionAndRotation();
        Object().SetPose(position, rotation);
    }
}

void WarehousePallet::SavePose() {
    DataSaver::Instance()->SetWarehouseObjectPositionAndRotation(Object().Position(), Object().Rotation());
}

void WarehousePallet::OnTriggerEnter(engine::Collider& other) {
    // While the pallet is being moved its body is a trigger too, and must not sweep boxes up.
    if (grabbed)
        return;
    // The collider may belong to a child of the box. A box still in the player's hand is passed
    // over, and so is one already gone, whose units would otherwise be added again.
    const Ref<CardboxGeneral> box = other.Object().GetInParent<CardboxGeneral>();
    if (!box || !box->HasProducts() || box->IsGone() || box == InteractionSystem::Instance()->GetGrabbedCardbox())
        return;

    // The stock and the box that leaves are written together and at once; a vanishing box is no longer saved.
    const DataSaver::Transaction transaction;
    const int id = box->GetProductData()->ProductId();
    // Store goods and furniture are counted separately, by product id: a box of 12 store units
    // with id 7 adds 12 to product 7.
    if (box->GetProductType() == ProductType::StoreProduct)
        DataSaver::Instance()->AddWarehouseProduct(id, box->GetProductsNumber());
    else
        DataSaver::Instance()->AddWarehouseFurniture(id, box->GetProductsNumber());
    box->Vanish(0.15f);
    Environment::Instance()->SaveCardboxes(true);
}

void WarehousePallet::OnInteraction(InteractionSystem&) {
    // The timing has to start first, because the routine judges the press by its state.
    StartLongClickCheck();
    OpenWarehouseIfTapped();
}

Routine WarehousePallet::OpenWarehouseIfTapped() {
    co_await Seconds(0.1f);
    // A finger that moved on is looking round, not tapping.
    if (IsCheckingLongClick() || !LastPressWasATap())
        co_return;
    co_await Seconds(0.15f);
    Hub().ShowWarehouse();
}

void WarehousePallet::HandleLongClick() {
    if (!SupportsLongClick())
        return;
    palletTrigger->SetEnabled(false);
    StartMoving(false, true);
}

void WarehousePallet::SetOnPlace() {
    Furniture::SetOnPlace();
    // Saved after the base class has finished placing, so the stored pose is the final one.
    SavePose();
    palletTrigger->SetEnabled(true);
}

} // namespace game
