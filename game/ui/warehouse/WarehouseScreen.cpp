/*
 * Lists the stored products and furniture, each in its own section, and rebuilds both whenever the
 * screen is shown. Every row receives the method that filled its section as its callback, so
 * taking something out reloads that section from the save and leaves the other alone.
 */
#include "game/ui/warehouse/WarehouseScreen.h"

#include "game/core/Utils.h"
#include "game/core/save/DataSaver.h"
#include "game/store/sound/SoundEngine.h"
#include "game/ui/computer/ComputerPage.h"
#include "game/ui/warehouse/WarehouseElements.h"

namespace game {

namespace {

void FillList(SceneObject& list, const Template& element, const Records<WarehouseProductRecord>& records,
              const Callback<>& afterTaking) {
    const auto rows = Named<SceneObject>(list, "rows");
    // Old rows have to go first, or each refill would add the same records again.
    Utils::CleanChildrens(*rows);
    for (const auto& record : records)
        element.Instantiate<WarehouseProductElementUI>(rows)->InitializeWarehouseProductElement(*record, afterTaking);
    Named<SceneObject>(list, "empty")->SetActive(records.empty());
}

} // namespace

void WarehouseScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    OnClick("close", this, &WarehouseScreen::Hide);
}

void WarehouseScreen::OnStarted() {
    ScaleDownOnNarrowDisplay(*Named<SceneObject>(Object(), "content"));
}

void WarehouseScreen::Show() {
    BaseUIScreen::Show();
    // Filled on each opening, because the stock may have changed while the screen was hidden.
    ShowWarehouseProducts();
    ShowWarehouseFurniture();
    SoundEngine::Instance()->PlayClip(UIClipType::SHOW_SHOP);
}

void WarehouseScreen::ShowWarehouseProducts() {
    FillList(*Named<SceneObject>(Object(), "products"), productElement, DataSaver::Instance()->GetWarehouseProducts(),
             {this, &WarehouseScreen::ShowWarehouseProducts});
}

void WarehouseScreen::ShowWarehouseFurniture() {
    FillList(*Named<SceneObject>(Object(), "furniture"), furnitureElement,
             DataSaver::Instance()->GetWarehouseFurniture(), {this, &WarehouseScreen::ShowWarehouseFurniture});
}

} // namespace game
