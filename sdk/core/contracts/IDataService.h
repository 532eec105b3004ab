/*
 * Hands out string and boolean properties by key, as references, so callers work on the property
 * itself and not a copy.
 */
#pragma once

#include "sdk/core/services/CoreService.h"
#include "sdk/core/tree/SmartProperty.h"

namespace Halvern::Data {

class IDataService : public virtual IAsyncCoreService {
public:
    virtual SmartProperty<std::string>& GetStringProperty(const std::string& key) = 0;
    virtual SmartProperty<bool>& GetBoolProperty(const std::string& key) = 0;
};

} // namespace Halvern::Data
