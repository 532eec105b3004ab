#pragma once

#include "engine/scene/Template.h"
#include "game/ui/hub/BaseUIScreen.h"

namespace game {

/// Lists what lies in the warehouse and takes it out again as boxes.
class WarehouseScreen : public BaseUIScreen {
public:
    void Show() override;
    void ShowWarehouseProducts();
    void ShowWarehouseFurniture();

    void OnCreated() override;
    void OnStarted() override;

private:
    Template productElement{"templates/ui/WarehouseProduct"};
    Template furnitureElement{"templates/ui/WarehouseFurniture"};
};

} // namespace game
