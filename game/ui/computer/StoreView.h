#pragma once

#include "engine/scene/Template.h"
#include "game/core/catalogue/GeneralProduct.h"
#include "game/ui/computer/ComputerPage.h"

namespace game {

/// A page of catalogue entries. It is filled once and refreshed in place.
class StoreView : public ComputerPage {
public:
    using Items = std::vector<std::shared_ptr<GeneralProduct>>;

    static void Describe(base::TypeBuilder<StoreView>& type);

    const Items& Products() const { return products; }
    virtual void Refresh() { ResetView(); }
    virtual void PopulateWithProducts(const Items& items);
    /// Redraws the entries of those items, and moves what is unlocked to the front.
    virtual void RefreshProductStates(const Items& items);
    void RefreshNotifications();

private:
    Template entryTemplate;
    Items products;
};

} // namespace game
