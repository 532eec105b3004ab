#pragma once

#include "engine/scene/Template.h"
#include "game/core/Enums.h"
#include "game/ui/computer/ComputerPage.h"

namespace game {

class StoreSkinDataSO;

/// One skin. Only the applied one counts as owned, so going back to another costs its price again.
class StoreSkinEntryView : public Presenter {
public:
    void Setup(std::shared_ptr<StoreSkinDataSO> skin, Callback<> onBought);
    void UpdateVisuals();
    void Buy();

    void OnCreated() override;

private:
    std::shared_ptr<StoreSkinDataSO> skinData;
    Callback<> onSkinBoughtAction;
};

/// The page of skins for one surface. Its entries exist only while it shows.
class StoreCustomizationView : public ComputerPage {
public:
    static void Describe(base::TypeBuilder<StoreCustomizationView>& type);

    void RefreshSkinsEntries();

    void OnCreated() override;

private:
    void InitializeView();
    void OnLeft() override;

    StoreSkinType storeSkinType{};
    Template entryTemplate{"templates/ui/SkinEntry"};
};

} // namespace game
