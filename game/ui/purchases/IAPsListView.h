#pragma once

#include "game/core/Vocabulary.h"

namespace game {

/// Writes the store's prices on the bank entries below it.
class IAPsListView : public Component {
public:
    void UpdateState();

private:
    void OnStarted() override;
};

} // namespace game
