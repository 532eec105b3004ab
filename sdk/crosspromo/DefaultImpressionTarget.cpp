/*
 * Requests impression addresses strictly in turn, awaiting each answer before the next, and
 * returns true once at least one was delivered. One overload reads the addresses from the ad, the
 * other takes a list.
 */
#include "sdk/crosspromo/DefaultImpressionTarget.h"

#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/NetworkHandler.h"

namespace Halvern::CrossPromo {
namespace {

// Takes the address by value, so the coroutine keeps its own copy while suspended.
Task<bool> Send(std::string url) {
    const auto handler = std::make_shared<NetworkHandler>();
    const Task<bool> sent = handler->SendGetAsync(url, "[CP]");
    const bool delivered = co_await sent;
    Log::InfoFormat("[CP] Impression tracking request was {0}.", delivered ? "success" : "failure");
    co_return delivered;
}

} // namespace

Task<bool> DefaultImpressionTarget::ExecuteImpression(AdUnit, AdInfoPtr adInfo) {
    const std::vector<std::string> urls = adInfo->Impressions();
    // One success among three addresses gives true; an empty list gives false.
    bool any = false;
    for (const std::string& url : urls) {
        Log::InfoFormat("[CP] impression {0}.", url);
        if (!url.empty())
            if (const Task<bool> sent = Send(url); co_await sent)
                any = true;
    }
    co_return any;
}

Task<bool> DefaultImpressionTarget::ExecuteImpression(AdInfoPtr adInfo, std::vector<std::string> trackingUrls,
                                                      bool processUrls) {
    // The builder is needed only on this path. With processUrls false the list goes out as given,
    // even for an ad without a builder.
    if (processUrls) {
        ITrackingEvents* tracking = adInfo->TrackingEvents();
        if (!tracking)
            throw base::InvalidOperationError("The ad has no tracking builder.");
        trackingUrls = tracking->ProcessUrls(trackingUrls);
    }
    bool any = false;
    for (const std::string& url : trackingUrls) {
        Log::InfoFormat("[CP] Sent impression at {0}.", url);
        if (const Task<bool> sent = Send(url); co_await sent)
            any = true;
    }
    co_return any;
}

} // namespace Halvern::CrossPromo
