/*
 * Runs a limited number of creative downloads at once and hands each finished file to the ads that
 * asked for it. QueueAssetDownload records a request and lets it wait, ProcessNextQueueElement
 * turns the most urgent one into a download, and the callbacks free its slot. A request stays in
 * the requests map after it has left the waiting queue, which is how a callback finds the ads by
 * address. The lock is recursive because callers of ProcessNextQueueElement already hold it.
 */
#include "sdk/crosspromo/AssetsDownloadManager.h"

#include "sdk/core/Core.h"
#include "sdk/core/assets/IAssetsService.h"
#include "sdk/core/logging/Log.h"
#include "sdk/crosspromo/NetworkHandler.h"

namespace Halvern::CrossPromo {
namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// A queued ad may have rotated to another creative since it asked, and that one must not get this file.
void GiveFile(const AdData& ad, const AssetRequest& request, bool isContent) {
    const ContentPtr content = ad.CurrentContent();
    if (!content)
        return;
    const AssetPtr asset = isContent ? content->VideoAsset() : content->HtmlAsset();
    if (asset && asset->RemoteUri == request.remoteUrl)
        asset->LocalUri = request.localUrl;
}

} // namespace

void AssetsDownloadManager::QueueAssetDownload(const std::string& remoteUrl, bool isContent, const AdDataPtr& element,
                                               int priority) {
    const Lock lock(requestLock);
    if (const auto* found = requests.Find(remoteUrl)) {
        AssetRequest& request = **found;
        request.elements.push_back(element);
        // A file that has already arrived is given at once, and a waiting request becomes more
        // urgent. For a running download it is enough that the ad has joined elements, which the
        // success callback goes through.
        if (!request.localUrl.value_or("").empty()) {
            GiveFile(*element, request, isContent);
        } else if (Waiting* waiting = FindWaiting(remoteUrl)) {
            // The smaller of the two priorities is halved: a request waiting at 2 drops to 1 on a
            // second demand at 2 and to 0.5 on a third, so it leaves before fresh ones at 2.
            waiting->priority = 0.5f * std::min(waiting->priority, float(priority));
        }
    } else {
        auto request = std::make_shared<AssetRequest>(AssetRequest{remoteUrl, {}, isContent, false, {element}});
        requests[remoteUrl] = request;
        queue.push_back({float(priority), insertions++, request});
    }
    ProcessNextQueueElement();
}

AssetsDownloadManager::Waiting* AssetsDownloadManager::FindWaiting(const std::string& remoteUrl) {
    const auto found = std::ranges::find(queue, remoteUrl, [](const Waiting& each) { return each.request->remoteUrl; });
    return found == queue.end() ? nullptr : &*found;
}

void AssetsDownloadManager::StopAllDownloads() {
    const Lock lock(requestLock);
    queue.clear();
}

bool AssetsDownloadManager::IsQueued(const std::string& assetUrl) const {
    const Lock lock(requestLock);
    return std::ranges::any_of(queue, [&](const Waiting& each) { return each.request->remoteUrl == assetUrl; });
}

int AssetsDownloadManager::MaximumActiveDownloads() const {
    const Lock lock(requestLock);
    return maximumActiveDownloads;
}

void AssetsDownloadManager::SetMaximumActiveDownloads(int value) {
    const Lock lock(requestLock);
    maximumActiveDownloads = value;
}

void AssetsDownloadManager::ProcessNextQueueElement() {
    const Lock lock(requestLock);
    if (activeDownloads >= maximumActiveDownloads || queue.empty())
        return;
    ++activeDownloads;
    // Compares priority first and insertion order second: (1, 7) leaves before (2, 3), and (2, 3)
    // before (2, 5).
    const auto next = std::ranges::min_element(queue, [](const Waiting& a, const Waiting& b) {
        return std::tie(a.priority, a.order) < std::tie(b.priority, b.order);
    });
    // Copied before the erase, which destroys the entry that next points to.
    const std::shared_ptr<AssetRequest> request = next->request;
    queue.erase(next);
    request->isBeingDownloaded = true;
    if (const auto assets = Core::GetService<Assets::IAssetsService>()) {
        assets->DownloadTemporaryResource(request->remoteUrl, 1, {},
                                          {this, &AssetsDownloadManager::OnContentAssetDownloadSucceeded},
                                          {this, &AssetsDownloadManager::OnContentAssetDownloadFailed});
    }
}

void AssetsDownloadManager::OnContentAssetDownloadSucceeded(Assets::IAssetFileDownloadRequest& file) {
    Log::InfoFormat("[CP] Received asset {0} {1}", file.FileUrl(), file.DestinationPath());
    const Lock lock(requestLock);
    if (const auto* found = requests.Find(file.FileUrl())) {
        AssetRequest& request = **found;
        request.localUrl = file.DestinationPath();
        for (const AdDataPtr& ad : request.elements)
            GiveFile(*ad, request, request.isContent);
    } else {
        Log::WarningFormat("[CP] Could not find matching request for url {0}", file.FileUrl());
    }
    --activeDownloads;
    ProcessNextQueueElement();
}

void AssetsDownloadManager::OnContentAssetDownloadFailed(Assets::IAssetFileDownloadRequest& file) {
    const Lock lock(requestLock);
    --activeDownloads;
    // While offline no further download is started from here. The waiting entries stay until a
    // later QueueAssetDownload or download callback moves the queue on.
    if (NetworkHandler::Offline())
        return;
    Log::ErrorFormat("[CP] Could not download asset {0} with error {1} status code {2}", file.FileUrl(), file.Error(),
                     file.StatusCode());
    ProcessNextQueueElement();
}

} // namespace Halvern::CrossPromo
