#pragma once

#include "sdk/services/consent/IConsentService.h"

namespace Halvern::Privacy {

/// Asks the player, or the platform, for some types of consent. The service creates one for each ask.
class IConsentView {
public:
    virtual ~IConsentView() = default;
    virtual ConsentType SupportedConsentTypes() const = 0;
    virtual Task<ConsentViewResult> Show() = 0;
    virtual Task<ConsentViewResult> ShowLegalConsentManagement() = 0;
};

} // namespace Halvern::Privacy
