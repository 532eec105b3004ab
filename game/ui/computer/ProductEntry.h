#pragma once

#include "game/ui/computer/BaseProductEntry.h"

namespace game {

class ProductData;

/// An entry of the products page, which a licence may lock.
class ProductEntry : public BaseProductEntry {
public:
    const ProductData& Product() const;
    void RefreshNotification() override;

private:
    void BindControls() override;
    void ShowLocked(bool locked) override;
    void UpdateCurrentProductData() override;

    Ref<Label> productProducer, display, boxAmount, lockedInfo;
    Ref<SceneObject> lockedView, details, notification;
};

} // namespace game
