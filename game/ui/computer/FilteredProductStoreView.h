#pragma once

#include "engine/ui/Toggle.h"
#include "game/core/Enums.h"
#include "game/ui/computer/ProductStoreView.h"

namespace game {

/// The products page, with a toggle for each storage type.
class FilteredProductStoreView : public ProductStoreView {
public:
    static void Describe(base::TypeBuilder<FilteredProductStoreView>& type);

    void OnToggleValueChanged();
    void RefreshFilteredProducts();

    void OnStarted() override;

private:
    void OnLeft() override;

    std::vector<Ref<engine::Toggle>> storageTypeToggles; ///< By StorageType; none for a type that is not sold.
    std::vector<StorageType> allowedStorageTypes;
};

} // namespace game
