#pragma once

#include "game/core/catalogue/StoreItemData.h"

namespace game {

class Tool;

/// Locks a tool while it has no uses left.
class StoreItemController : public Component {
public:
    static void Describe(TypeBuilder<StoreItemController>& type);

private:
    void OnStarted() override;
    void UpdateLock();

    Ref<Tool> itemObject;
    std::shared_ptr<StoreItemData> storeItemData;
};

} // namespace game
