#pragma once

#include "sdk/core/services/CoreService.h"

namespace Halvern::Attribution {

class IAttributionService : public virtual ICoreService {
public:
    virtual bool IsAttributionProviderStarted() const = 0;
    /// The attribution SDK's id of this device.
    virtual std::string UniqueDeviceId() const = 0;

    Event<> AttributionProviderStarted;
};

} // namespace Halvern::Attribution
