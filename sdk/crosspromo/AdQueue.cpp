#include "sdk/crosspromo/AdQueue.h"

#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/AssetsDownloadManager.h"

namespace Halvern::CrossPromo {

using Lock = std::lock_guard<std::recursive_mutex>;

int AdQueue::Size() const {
    const Lock lock(queueLock);
    return int(queue.size());
}

void AdQueue::Append(AdDataPtr ad) {
    const Lock lock(queueLock);
    queue.push_back(std::move(ad));
}

int AdQueue::CurrentAdIndex() const {
    const Lock lock(queueLock);
    return currentAdIndex;
}

void AdQueue::StartDownloadingAssets(int adsDownloadedInAdvance) {
    Log::InfoFormat("[CP] Starting assets prewarm for placement {0}", placementId);
    const Lock lock(queueLock);
    const int times = std::min(adsDownloadedInAdvance, Size());
    for (int i = 0; i < times; ++i)
        QueueNextAdForDownload();
}

void AdQueue::Advance() {
    const Lock lock(queueLock);
    if (currentAdIndex < Size())
        queue[currentAdIndex]->RotateContent();
    ++currentAdIndex;
    QueueNextAdForDownload();
}

bool AdQueue::IsNextAdAvailable(bool requireHostContent, bool requireAssetContent) {
    return GetNextReadyQueueElement(requireHostContent, requireAssetContent) != nullptr;
}

bool AdQueue::IsAdReadyAtIndex(int index, bool addToNotReady, bool requireHostContent, bool requireAssetContent) {
    const AdData& ad = *queue[index];
    const ContentPtr content = ad.CurrentContent();
    if (!content)
        return false;
    const AssetPtr html = content->HtmlAsset();
    const AssetPtr video = content->VideoAsset();
    if (requireHostContent && (!html || html->RemoteUri.empty()))
        return false;
    if (requireAssetContent && (!video || video->RemoteUri.empty()))
        return false;
    if (!host.CanShowAd(ad))
        return false;
    if (ad.ContentAssetReady() && ad.HostAssetReady())
        return true;
    if (addToNotReady)
        notReadyElements.push_back(index);
    return false;
}

void AdQueue::StepIndex() {
    currentAdIndex = currentAdIndex + 1 >= Size() ? 0 : currentAdIndex + 1;
}

AdDataPtr AdQueue::GetNextReadyQueueElement(bool requireHostContent, bool requireAssetContent) {
    const Lock lock(queueLock);
    // Until one app has been ready, nothing is remembered and nothing fetched: the prefetch is still under way.
    if (!isAnyAdReady) {
        for (int i = 0; i < Size() && !isAnyAdReady; ++i)
            isAnyAdReady = IsAdReadyAtIndex(i, false, requireHostContent, requireAssetContent);
        if (!isAnyAdReady)
            return nullptr;
    }
    if (currentAdIndex >= Size())
        currentAdIndex = 0;
    for (auto at = notReadyElements.begin(); at != notReadyElements.end(); ++at) {
        const int index = *at;
        if (IsAdReadyAtIndex(index, false, requireHostContent, requireAssetContent)) {
            notReadyElements.erase(at);
            Log::InfoFormat("[CP] Next ad is ready at {0} of {1}", index + 1, Size());
            return queue[index];
        }
    }
    for (int tries = 0; tries < Size(); ++tries) {
        if (std::ranges::find(notReadyElements, currentAdIndex) != notReadyElements.end()) {
            StepIndex();
            continue;
        }
        if (IsAdReadyAtIndex(currentAdIndex, true, requireHostContent, requireAssetContent))
            return queue[currentAdIndex];
        StepIndex();
        QueueNextAdForDownload();
    }
    return nullptr;
}

// Only the first app that lacks a file is queued per call, its video before its page.
void AdQueue::QueueNextAdForDownload() {
    const Lock lock(queueLock);
    const int size = Size();
    for (int k = 0; k < size; ++k) {
        const AdDataPtr& ad = queue[(currentAdIndex + k) % size];
        if (!host.CanShowAd(*ad) || (ad->ContentAssetReady() && ad->HostAssetReady()))
            continue;
        const ContentPtr content = ad->CurrentContent();
        if (!ad->ContentAssetReady())
            host.AssetsDownloadManager().QueueAssetDownload(content->VideoAsset()->RemoteUri, true, ad, 2);
        if (!ad->HostAssetReady())
            host.AssetsDownloadManager().QueueAssetDownload(content->HtmlAsset()->RemoteUri, false, ad, 2);
        return;
    }
}

} // namespace Halvern::CrossPromo
