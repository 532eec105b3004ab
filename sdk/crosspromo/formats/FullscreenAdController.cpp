/*
 * Creates full-screen ads from the waterfall queues and routes the plug-in's events to them.
 * GetAdForPlacement takes the next ready creative, has the subclass build the ad and files it in
 * activeAds under a new id; Dispatch later gets that id back with each event and picks the handler
 * by the event's name. The "shown" event sets the flag that keeps banners away, and the hide event
 * clears it, removes the ad and lets the queues fetch again. Events for an id that is not in the
 * map are logged and otherwise change no ad.
 */
#include "sdk/crosspromo/formats/FullscreenAdController.h"

#include "base/Guid.h"
#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/CrossPromoService.h"

namespace Halvern::CrossPromo {

FullscreenAdController::FullscreenAdController(CrossPromoService& service)
    : AdUnitControllerBase(service), service(service) {}

std::string FullscreenAdController::FormatName() const {
    return SupportedAdUnit() == AdUnit::Rewarded ? "rewarded" : "interstitial";
}

std::shared_ptr<IAd> FullscreenAdController::GetAdForPlacement(const std::string& placement) {
    if (!IsAvailable())
        return nullptr;
    const bool isRewarded = SupportedAdUnit() == AdUnit::Rewarded;
    AdQueue* queue = FindQueue(placement);
    if (!queue) {
        if (isRewarded)
            Log::InfoFormat("[CP] No waterfall queue for {0}.", placement);
        return nullptr;
    }
    if (isRewarded)
        Log::InfoFormat("[CP] Queue size for {0} is {1}.", placement, queue->Size());
    const AdDataPtr adData = queue->GetNextReadyQueueElement(true, false);
    if (!adData) {
        if (isRewarded)
            Log::InfoFormat("[CP] GetNextReadyQueueElement returned null, placement = {0}.", placement);
        return nullptr;
    }
    std::shared_ptr<FullscreenAd> ad = CreateAd(base::NewGuid(), adData, placement);
    // Filed before the caller gets the ad, so the plug-in's events can find it from its first show
    // on. The map shares ownership, so the ad lives on until its close even if the caller lets go
    // of it.
    activeAds[ad->Identifier()] = ad;
    // The index counts from zero and is logged from one: ContentIndex 0 of three contents reads
    // "index 1 out of 3".
    Log::InfoFormat("[CP] Created {0} ad with content at index {1} out of {2}.", FormatName(), adData->ContentIndex + 1,
                    adData->contents.size());
    return ad;
}

void FullscreenAdController::Dispatch(const std::string& adId, const std::string& eventId, const std::string& data) {
    if (eventId == "click")
        OnAdClicked(adId, data);
    else if (IsHideEvent(eventId))
        OnAdHidden(adId, data);
    else if (eventId == "impression")
        OnAdImpress(adId, data);
    else if (eventId == "shown")
        OnAdExecuted(adId, ReadBooleanText(data));
    else
        Log::ErrorFormat("[CP] Unrecognized ad event {0} for {1} with id {2} and data: {3}.", eventId, FormatName(),
                         adId, data);
}

// A page is downloaded, so what it sends is read with care: data that cannot be read loses that one event.
void FullscreenAdController::OnAdClicked(const std::string& adId, const std::string& data) {
    const auto* found = activeAds.Find(adId);
    if (!found) {
        Log::WarningFormat("Received a 'clicked' event for {0} which is no longer available.", FormatName());
        return;
    }
    // A copy of the pointer, not a reference into the map, keeps the ad alive even if its entry is
    // removed while the click is handled.
    const std::shared_ptr<FullscreenAd> ad = *found;
    // Empty data or the bare word "click" means the whole ad; other data must be the JSON of one
    // app, with its id and links.
    if (data.empty() || data == "click") {
        ad->Click();
        return;
    }
    try {
        const WebEventData app = WebEventData::FromJson(data);
        ad->Click(app.platformId, app.links);
    } catch (const base::Error& error) {
        Log::ErrorFormat("[CP] Dropped a click of {0} {1} whose data cannot be read: {2}", FormatName(), adId,
                         error.what());
    }
}

void FullscreenAdController::OnAdImpress(const std::string& adId, const std::string& data) {
    WebAppImpressEvent seen;
    try {
        // The whole list is read before the first app is reported, so damaged data reports none of
        // its apps instead of some. The ad is looked up only afterwards.
        seen = WebAppImpressEvent::FromJson(data);
    } catch (const base::Error& error) {
        Log::ErrorFormat("[CP] Dropped an impression of {0} {1} whose data cannot be read: {2}", FormatName(), adId,
                         error.what());
        return;
    }
    const auto* found = activeAds.Find(adId);
    if (!found) {
        Log::WarningFormat("Received a 'impress' event for {0} which is no longer available.", FormatName());
        return;
    }
    const std::shared_ptr<FullscreenAd> ad = *found;
    for (const WebEventData& app : seen.data)
        ad->Impress(app.platformId, app.links);
}

// Whatever the page reports, it stands in front of the game until its "hidden" event, so banners stay away until then.
void FullscreenAdController::OnAdExecuted(const std::string& adId, bool success) {
    const auto* found = activeAds.Find(adId);
    if (!found) {
        Log::WarningFormat("Received an 'executed' event for {0} which is no longer available.", FormatName());
        return;
    }
    const std::shared_ptr<FullscreenAd> ad = *found;
    ad->OnAdExecuted(success);
    isCurrentlyDisplayingFullscreenAd = true;
}

void FullscreenAdController::OnAdHidden(const std::string& adId, const std::string& data) {
    if (const auto* found = activeAds.Find(adId)) {
        const std::shared_ptr<FullscreenAd> ad = *found;
        // HideAd only schedules the ad's closing events for a later frame, and that routine holds
        // the ad itself. The entry can therefore go at once, and the flag is cleared before this
        // ad raises Hidden.
        HideAd(*ad, data);
        activeAds.Remove(adId);
        isCurrentlyDisplayingFullscreenAd = false;
    } else {
        Log::WarningFormat("Received a 'hidden' event for {0} which is no longer available.", FormatName());
    }
    // Runs over the queues of every placement, not just the one that the closed ad came from.
    for (const auto& [name, queue] : queues)
        queue->QueueNextAdForDownload();
}

} // namespace Halvern::CrossPromo
