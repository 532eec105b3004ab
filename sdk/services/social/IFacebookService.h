#pragma once

#include "sdk/core/services/CoreService.h"

namespace Halvern::Facebook {

/// The social SDK's app events. This build has no implementation, so the service is absent.
class IFacebookService : public virtual ICoreService {
public:
    virtual void LogEvent(const std::string& eventName) = 0;
};

} // namespace Halvern::Facebook
