/*
 * Builds one queue per placement from waterfall entries and answers availability and advance calls
 * by looking the queue up. SetWaterfallsData has to run first: it fills the queues, starts their
 * downloads and then sets isAvailable, which IsAdAvailableForPlacement tests before it looks for a
 * queue.
 */
#include "sdk/crosspromo/AdUnitControllerBase.h"

#include "sdk/core/Exceptions.h"

namespace Halvern::CrossPromo {

NullableText AdUnitControllerBase::DefaultPlacement() const {
    const AdUnitConfiguration* configuration = host.GetAdUnitConfiguration(SupportedAdUnit());
    return configuration ? NullableText(configuration->defaultPlacementIdentifier) : std::nullopt;
}

AdQueue* AdUnitControllerBase::FindQueue(const std::string& placement) {
    if (const auto* found = queues.Find(placement))
        return found->get();
    // With "default" as the configured placement and the only queue, asking for "menu" returns the
    // "default" queue.
    const NullableText fallback = DefaultPlacement();
    const auto* found = fallback ? queues.Find(*fallback) : nullptr;
    return found ? found->get() : nullptr;
}

// A full-screen creative may be a page alone (split or more-games), which the formats serve, so those units ask for
// the page and not for a video.
bool AdUnitControllerBase::IsAdAvailableForPlacement(const std::string& placement) {
    if (!isAvailable)
        return false;
    AdQueue* queue = FindQueue(placement);
    if (!queue)
        return false;
    const AdUnit unit = SupportedAdUnit();
    const bool fullscreen = unit == AdUnit::Interstitial || unit == AdUnit::Rewarded;
    return queue->GetNextReadyQueueElement(fullscreen, !fullscreen) != nullptr;
}

void AdUnitControllerBase::AdvanceQueue(const std::string& placement) {
    if (placement.empty()) {
        Exceptions::Throw(base::ArgumentError("Value cannot be null or empty. (Parameter 'placement')"));
        return;
    }
    if (AdQueue* queue = FindQueue(placement))
        queue->Advance();
}

void AdUnitControllerBase::SetWaterfallsData(const std::vector<WaterfallEntry>& entries) {
    for (const WaterfallEntry& entry : entries) {
        // A placement seen for the first time has a null pointer here, so its first entry creates
        // the queue and later entries append to it.
        auto& queue = queues[entry.targetPlacement];
        if (!queue)
            queue = std::make_shared<AdQueue>(entry.targetPlacement, host);
        queue->Append(AdData::FromWaterfallEntry(entry));
    }
    const AdUnitConfiguration* configuration = host.GetAdUnitConfiguration(SupportedAdUnit());
    const int inAdvance = configuration ? configuration->adsDownloadedInAdvance : 1;
    // The offline queue fetches for its whole size, since its files must be there before the
    // network goes. The others look inAdvance apps ahead, 1 without configuration.
    for (const auto& [name, queue] : queues)
        queue->StartDownloadingAssets(name == CrossPromoConfigNode::OfflineQueueName ? queue->Size() : inAdvance);
    isAvailable = true;
}

} // namespace Halvern::CrossPromo
