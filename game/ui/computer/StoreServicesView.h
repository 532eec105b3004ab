#pragma once

#include "engine/scene/Template.h"
#include "game/ui/computer/SleepingPage.h"
#include "game/ui/computer/StoreServiceView.h"

namespace game {

/// The page that sells store services.
class StoreServicesView : public SleepingPage {
public:
    using Services = std::vector<std::shared_ptr<StoreService>>;

    void PopulateWithServices(const Services& services);
    void RefreshServiceStates(const Services& services);
    /// A service came within reach since the page was last left.
    bool HasNews() const { return std::ranges::any_of(views, &StoreServiceView::IsNew); }

private:
    void OnLeft() override;

    Template entryTemplate{"templates/ui/StoreServiceEntry"};
    std::vector<Ref<StoreServiceView>> views;
};

} // namespace game
