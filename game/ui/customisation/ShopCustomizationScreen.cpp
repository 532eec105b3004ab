/*
 * Edits the store's name and exterior colour with a live preview on the building. Open sets the
 * mode and Show loads the saved name and skin; typing and picking then change only the preview.
 * Confirming saves the name and applies the chosen skin, while cancelling puts the saved values
 * back on the building.
 */
#include "game/ui/customisation/ShopCustomizationScreen.h"

#include "base/text/Text.h"
#include "game/core/catalogue/StoreSkinDataSO.h"
#include "game/core/content/StoreSkinManager.h"
#include "game/core/flow/Hub.h"
#include "game/core/save/DataSaver.h"
#include "game/store/world/Environment.h"
#include "game/store/world/Supermarket.h"
#include "game/ui/hub/MainUIManager.h"
#include "game/ui/tutorial/ControlsTutorialScreen.h"

namespace game {

void ColorSelectionView::OnCreated() {
    Object().Get<Button>()->Clicked += {this, &ColorSelectionView::OnButtonPressed};
}

// Can be called again on the same swatch: it replaces the index, colour and action, while the
// click handler is attached once, in OnCreated.
void ColorSelectionView::Init(int index, Color color, Callback<int> action) {
    colorIndex = index;
    pressAction = std::move(action);
    Object().Get<Button>()->SetProperty("tone", color);
}

void ColorSelectionView::SetSelected(bool selected) {
    Named<SceneObject>(Object(), "frame")->SetActive(selected);
}

void ShopCustomizationScreen::OnCreated() {
    BaseUIScreen::OnCreated();
    Bind(cancelButton, "cancel");
    Bind(colorSelectionPanel, "colors");
    Bind(swatches, "swatches");
    Bind(storeNameInputField, "storeName");
    storeNameInputField->Changed += {this, &ShopCustomizationScreen::OnShopNameTextChanged};
    OnClick("confirm", this, &ShopCustomizationScreen::OnOkButtonClicked);
    OnClick("cancel", this, &ShopCustomizationScreen::OnCancelButtonClicked);
}

// The first start offers colours and no way to cancel; a later renaming offers cancel and no
// colours.
void ShopCustomizationScreen::Open(bool firstStart) {
    initialShow = firstStart;
    cancelButton->SetActive(!firstStart);
    colorSelectionPanel->SetActive(firstStart);
    Show();
}

void ShopCustomizationScreen::Show() {
    BaseUIScreen::Show();
    storeNameInputField->SetText(DataSaver::Instance()->GetShopName());
    PopulateColorsList();
}

void ShopCustomizationScreen::PopulateColorsList() {
    availableSkins = StoreSkinManager::Instance()->GetStoreSkinDatasByType(StoreSkinType::Exterior);
    // Swatches are reused between openings and only the missing ones are made: with 4 swatches and
    // 6 skins, 2 are added.
    while (availableColorsObjects.size() < availableSkins.size())
        availableColorsObjects.push_back(colorObject.Instantiate<ColorSelectionView>(swatches));

    const int savedId = DataSaver::Instance()->GetStoreSkinIdByType(StoreSkinType::Exterior);
    for (int index = 0; const auto& skin : availableSkins) {
        availableColorsObjects[index]->Init(index, skin->GetSkinColor(),
                                            {this, &ShopCustomizationScreen::OnColorSelected});
        // The frame and the index both start from the saved skin, so confirming without a pick
        // applies that skin again.
        availableColorsObjects[index]->SetSelected(skin->GetSkinTypeId() == savedId);
        if (skin->GetSkinTypeId() == savedId)
            currentlySelectedIndex = index;
        ++index;
    }
}

void ShopCustomizationScreen::OnShopNameTextChanged(const std::string& text) {
    // The field is rewritten only when the text was cut: 34 characters become 30, while 30 or
    // fewer stay as typed.
    const std::string name = base::FirstCharacters(text, MaxNameLength);
    if (name != text)
        storeNameInputField->SetText(name);
    Environment::Instance()->GetSupermarket()->UpdateShopText(name);
}

void ShopCustomizationScreen::OnColorSelected(int index) {
    // The old swatch loses its frame before the new one gains it. In the other order, picking the
    // selected swatch again would leave it without a frame. Going from 2 to 5, the exchange yields
    // 2 and stores 5.
    availableColorsObjects.at(std::exchange(currentlySelectedIndex, index))->SetSelected(false);
    availableColorsObjects.at(index)->SetSelected(true);
    // The last argument is false while the choice is still open; confirming and cancelling pass
    // true.
    StoreSkinManager::Instance()->SetSkin(StoreSkinType::Exterior, availableSkins.at(index)->GetSkinTypeId(), false);
}

void ShopCustomizationScreen::OnOkButtonClicked() {
    // Cut here as well, since the name is read from the field again and not taken from the change
    // handler.
    const std::string name = base::FirstCharacters(storeNameInputField->Text(), MaxNameLength);
    // An empty name keeps the screen open and saves nothing.
    if (name.empty())
        return;
    DataSaver::Instance()->SetShopName(name);
    StoreSkinManager::Instance()->SetSkin(StoreSkinType::Exterior,
                                          availableSkins.at(currentlySelectedIndex)->GetSkinTypeId(), true);
    Environment::Instance()->GetSupermarket()->UpdateShopText(name);
    Hide();
    if (initialShow)
        Hub().controlsTutorialScreen->Show();
}

// Reads both values from the save, so nothing has to be remembered from before the preview began.
void ShopCustomizationScreen::OnCancelButtonClicked() {
    const auto save = DataSaver::Instance();
    Environment::Instance()->GetSupermarket()->UpdateShopText(save->GetShopName());
    StoreSkinManager::Instance()->SetSkin(StoreSkinType::Exterior, save->GetStoreSkinIdByType(StoreSkinType::Exterior),
                                          true);
    Hide();
}

} // namespace game
