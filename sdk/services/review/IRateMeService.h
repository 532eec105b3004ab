#pragma once

#include "sdk/core/services/CoreService.h"

namespace Halvern::RateMe {

/// The store's own review prompt. It never tells whether the player rated.
class IRateMeService : public virtual ICoreService {
public:
    virtual void LaunchReviewFlow(Callback<> finished = {}) = 0;

    Event<> ReviewFlowFinished;
};

} // namespace Halvern::RateMe
