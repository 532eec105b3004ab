#pragma once

#include "sdk/core/services/CoreService.h"

namespace Halvern {

/// Blocks the game behind the activity window while something outside it has the user's attention. Calls nest: only
/// the Exit that balances the first Enter leaves. Each callback is called once, with the outcome.
class IActivityService : public virtual IAsyncCoreService {
public:
    virtual bool IsEntered() const = 0;
    virtual void Enter(bool withTransition = true, Callback<bool> callback = {}) = 0;
    virtual void Exit(bool withTransition = true, Callback<bool> callback = {}) = 0;
};

class IActivityModule : public virtual IActivityService {};

} // namespace Halvern
