#pragma once

#include "sdk/core/Core.h"
#include "sdk/services/attribution/IAttributionService.h"
#include "sdk/services/firebase/IFirebaseService.h"
#include "sdk/services/social/IFacebookService.h"

namespace Halvern::BusinessLogic {

/// The preference that holds the media source the install is attributed to.
constexpr char AdSourcePrefsKey[] = "ORBKIT_ad_source";

/// The services that the trackers report to. Each may be absent.
struct Audiences {
    void ToAttribution(const std::string& eventName) const {
        if (attribution)
            attribution->SendEvent(eventName);
    }
    void ToSocial(const std::string& eventName) const {
        if (social)
            social->LogEvent(eventName);
    }

    Ref<Firebase::IFirebaseService> analytics = Core::GetService<Firebase::IFirebaseService>();
    Ref<Attribution::IAttributionService> attribution = Core::GetService<Attribution::IAttributionService>();
    Ref<Facebook::IFacebookService> social = Core::GetService<Facebook::IFacebookService>();
};

} // namespace Halvern::BusinessLogic
