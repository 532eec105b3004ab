#pragma once

#include "sdk/crosspromo/AdData.h"

#include <mutex>

namespace Halvern::CrossPromo {

class AssetsDownloadManager;

/// What a queue needs of the service that owns it.
class IAdQueueHost {
public:
    virtual ~IAdQueueHost() = default;
    /// False when the promoted app is installed and the ad does not ignore that.
    virtual bool CanShowAd(const AdData& ad) = 0;
    virtual Halvern::CrossPromo::AssetsDownloadManager& AssetsDownloadManager() = 0;
};

/// One placement's rotation of promoted apps. Safe to use from several threads; take its lock before the download
/// manager's, never after.
class AdQueue {
public:
    AdQueue(std::string placementId, IAdQueueHost& host) : placementId(std::move(placementId)), host(host) {}

    const std::string& PlacementId() const { return placementId; }
    int Size() const;
    void Append(AdDataPtr ad);
    int CurrentAdIndex() const;

    /// Fetches the creatives of up to `adsDownloadedInAdvance` apps ahead.
    void StartDownloadingAssets(int adsDownloadedInAdvance);
    /// After an impression: the shown app rotates its creative and the next one comes up.
    void Advance();
    bool IsNextAdAvailable(bool requireHostContent, bool requireAssetContent);
    /// The app to show next, or none. An app found by rotation keeps coming back until the queue advances.
    AdDataPtr GetNextReadyQueueElement(bool requireHostContent, bool requireAssetContent);
    /// Fetches the missing files of the first app from the current one on that lacks any.
    void QueueNextAdForDownload();

private:
    bool IsAdReadyAtIndex(int index, bool addToNotReady, bool requireHostContent, bool requireAssetContent);
    void StepIndex();

    std::string placementId;
    IAdQueueHost& host;
    std::vector<AdDataPtr> queue;
    int currentAdIndex = 0;
    std::vector<int> notReadyElements; ///< In the order they were found not ready.
    bool isAnyAdReady = false;
    mutable std::recursive_mutex queueLock;
};

} // namespace Halvern::CrossPromo
