#pragma once

#include "game/core/catalogue/IBuyable.h"
#include <memory>

namespace game {

/// An entry of a BuyableListView.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Init(std::shared_ptr<IBuyable> buyable) = 0;
    virtual void UpdateState() = 0;
};

} // namespace game
