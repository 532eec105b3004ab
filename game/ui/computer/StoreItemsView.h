#pragma once

#include "engine/scene/Template.h"
#include "game/ui/computer/SleepingPage.h"

namespace game {

struct StoreItemData;

/// The page that sells uses of the tools.
class StoreItemsView : public SleepingPage {
public:
    void PopulateWithItems(const std::vector<std::shared_ptr<StoreItemData>>& items);

private:
    Template entryTemplate{"templates/ui/StoreItemEntry"};
};

} // namespace game
