#pragma once

#include "game/ui/computer/StoreView.h"

namespace game {

class LicenceStoreView : public StoreView {
public:
    /// A licence came within reach since the page was last left.
    bool HasNews() const;

private:
    void OnLeft() override;
};

} // namespace game
