/*
 * Declares the swatch and the screen that owns a row of them. Each swatch reports its index to the
 * screen, which uses it to find the skin.
 */
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/TextField.h"
#include "game/ui/hub/BaseUIScreen.h"

namespace game {

class StoreSkinDataSO;

/// One colour to choose from.
class ColorSelectionView : public Presenter {
public:
    void Init(int index, Color color, Callback<int> action);
    void SetSelected(bool selected);
    void OnButtonPressed() { pressAction(colorIndex); }

    void OnCreated() override;

private:
    int colorIndex = 0;
    // Called with colorIndex on a click, so Init has to run before the button can be pressed.
    Callback<int> pressAction;
};

/// Names the store and, at the first start, paints it. The building shows each choice at once.
class ShopCustomizationScreen : public BaseUIScreen {
public:
    void InitialShow() { Open(true); }
    void ShowChangeName() { Open(false); }
    void Show() override;

    void OnShopNameTextChanged(const std::string& text);
    void OnColorSelected(int index);
    void OnOkButtonClicked();
    void OnCancelButtonClicked();

    void OnCreated() override;

private:
    static constexpr std::size_t MaxNameLength = 30;

    void Open(bool firstStart);
    void PopulateColorsList();

    Ref<SceneObject> cancelButton, colorSelectionPanel, swatches;
    Ref<engine::TextField> storeNameInputField;
    Template colorObject{"templates/ui/ColorSwatch"};
    std::vector<Ref<ColorSelectionView>> availableColorsObjects;
    // In the same order as the swatches: swatch 2 stands for skin 2 of this list.
    std::vector<std::shared_ptr<StoreSkinDataSO>> availableSkins;
    // A position in both lists, not the type id that is saved for a skin.
    int currentlySelectedIndex = 0;
    // Set by each Open, and read on confirming to decide whether the controls tutorial follows.
    bool initialShow = false;
};

} // namespace game
