#pragma once

#include "sdk/core/assets/AssetFileDownloadRequest.h"
#include "sdk/crosspromo/AdData.h"

#include <mutex>

namespace Halvern::CrossPromo {

/// One creative address and every queued ad that waits for it.
struct AssetRequest {
    std::string remoteUrl;
    NullableText localUrl;          ///< Full path once downloaded.
    bool isContent = false;         ///< A video; else a host page.
    bool isBeingDownloaded = false; ///< It has left the waiting queue.
    std::vector<AdDataPtr> elements;
};

/// Fetches creatives through the assets service before they are shown. Requests for one address are merged, each extra
/// demand halves a waiting request's priority (the lowest leaves first), and only so many run at once. A failed
/// address is not fetched again while the manager lives.
class AssetsDownloadManager : public base::Tracked {
public:
    /// The queues ask with priority 2.
    void QueueAssetDownload(const std::string& remoteUrl, bool isContent, const AdDataPtr& element, int priority);
    /// Empties the waiting queue; running downloads finish.
    void StopAllDownloads();
    bool IsQueued(const std::string& assetUrl) const;

    int MaximumActiveDownloads() const;
    void SetMaximumActiveDownloads(int value);

private:
    struct Waiting {
        float priority;
        std::uint64_t order; ///< Of first insertion, which decides ties also after a change of priority.
        std::shared_ptr<AssetRequest> request;
    };

    void ProcessNextQueueElement();
    void OnContentAssetDownloadSucceeded(Assets::IAssetFileDownloadRequest& file);
    void OnContentAssetDownloadFailed(Assets::IAssetFileDownloadRequest& file);
    Waiting* FindWaiting(const std::string& remoteUrl);

    mutable std::recursive_mutex requestLock;
    OrderedMap<std::string, std::shared_ptr<AssetRequest>> requests;
    std::vector<Waiting> queue;
    std::uint64_t insertions = 0;
    int activeDownloads = 0;
    int maximumActiveDownloads = 3;
};

} // namespace Halvern::CrossPromo
