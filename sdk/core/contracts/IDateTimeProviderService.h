#pragma once

#include "base/DateTime.h"
#include "sdk/core/services/CoreService.h"

// This folder declares the services that ship as separate modules. This game installs none of them, so Core gives none.
namespace Halvern {

class IDateTimeProviderService : public virtual ICoreService {
public:
    virtual base::DateTime Current() const = 0;
};

} // namespace Halvern
