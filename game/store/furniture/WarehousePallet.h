#pragma once

#include "game/store/furniture/Furniture.h"

namespace game {

/// The way into the warehouse: a box that lands on it is stored, and a tap opens the stock list.
class WarehousePallet : public Furniture {
public:
    static void Describe(base::TypeBuilder<WarehousePallet>& type);

    /// The first run saves the scene's pose; later runs restore the saved one.
    void UpdatePalletPositionAndRotation();
    void SetOnPlace() override;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnInteraction(InteractionSystem& system) override;
    bool TimesItsPress() override { return true; }
    void HandleLongClick() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    Routine OpenWarehouseIfTapped();
    void SavePose();

    Ref<engine::Collider> palletTrigger;
};

} // namespace game
