#pragma once

#include "sdk/services/consent/IConsentService.h"

namespace Halvern::AdvertisingId {

struct AdvertisingIdInfo {
    bool IsSupported = false;
    std::string Id;
    Privacy::ConsentStatus ConsentStatus = Privacy::ConsentStatus::Unknown; ///< Denied when the player limits tracking.
    std::string ErrorMessage;
};

class IAdvertisingIdService : public virtual ICoreService {
public:
    /// Asks the device anew, or joins the fetch that is under way.
    virtual Task<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() = 0;
    /// Unknown before the first answer.
    virtual Privacy::ConsentStatus GetCachedConsentStatus() const = 0;

    Event<Privacy::ConsentStatus> ConsentStatusChanged;
};

} // namespace Halvern::AdvertisingId
