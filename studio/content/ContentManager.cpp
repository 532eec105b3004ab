/*
 * Compares the configured entries with the stored assets, drops those no longer listed, and
 * fetches files that are missing or outdated. An answer goes from the shared data downloader
 * through ContentDownloader, which picks out its own, to ContentManager, which stores the asset
 * and counts down. The last one raises OnContentDownloaded. With nothing to fetch, or only videos,
 * that happens inside Process, so listeners must subscribe before calling it.
 */
#include "studio/content/ContentManager.h"

#include "studio/Logger.h"
#include "studio/Mossel.h"

namespace mossel::Content {

using Components::MosselDataDownloader;
using Utils::Logger;

ContentDownloader::ContentDownloader() {
    MosselDataDownloader::Instance().OnDataDownloadCompleted += {this, &ContentDownloader::OnDownloadedData};
}

void ContentDownloader::DownloadAsset(const Config::ContentEntry& info) {
    if (info.Type == Config::ContentType::Video) {
        const ContentAsset video = CreateContentAsset(info, {});
        return OnAssetDownloadCompleted(&video);
    }
    downloadingContent.push_back(info);
    requests.push_back(MosselDataDownloader::Instance().Download(info.Name, Mossel::GetUrlFromFilePath(info.FilePath)));
}

void ContentDownloader::OnDownloadedData(const MosselDataDownloader::DownloadedData& download) {
    const auto entry = std::ranges::find(downloadingContent, download.DataId, &Config::ContentEntry::Name);
    // The name finds the entry, and the request number shows that this downloader asked for it.
    if (entry == downloadingContent.end() || std::ranges::count(requests, download.Request) == 0)
        return;
    const ContentAsset asset = CreateContentAsset(*entry, download.Data);
    if (!asset.Bytes) {
        Logger::Error("Failed while downloading file");
        return OnAssetDownloadCompleted(nullptr);
    }
    Logger::Info(fmt::format("Downloaded {} bytes", asset.Bytes->size()));
    try {
        // If SaveAsset throws in the manager's handler, the count has not gone down yet, so the
        // call with null below counts this asset exactly once.
        OnAssetDownloadCompleted(&asset);
    } catch (const std::exception& error) {
        // A file that could not be stored counts as a failed download, so the manager still finishes.
        Logger::Error(error.what());
        OnAssetDownloadCompleted(nullptr);
    }
}

void ContentManager::Process() {
    localContent.UpdateAssetsExistance(content);
    std::vector<Config::ContentEntry> toDownload;
    for (const Config::ContentEntry& entry : content) {
        const ContentAsset* asset = localContent.GetAsset(entry.Name);
        // A newer file brings new metadata with it, so the second test is needed only when the
        // file is current. With stored timestamps of 5 and 5, an entry with file 5 and metadata 7
        // updates the metadata without a download.
        if (!asset || asset->FileTimestamp < entry.FileTimestamp)
            toDownload.push_back(entry);
        else if (asset->MetaTimestamp < entry.MetaTimestamp)
            localContent.UpdateAssetMetadata(entry);
    }
    if (toDownload.empty())
        return Finish();

    // The full count must stand before the first request: a video completes inside DownloadAsset,
    // and a count raised one at a time would reach 0 after it.
    assetsToDownloadCount = toDownload.size();
    Logger::Info(fmt::format("Downloading {}", toDownload.size()));
    downloader.OnAssetDownloadCompleted += {this, &ContentManager::OnAssetDownloadCompleted};
    for (const Config::ContentEntry& entry : toDownload)
        downloader.DownloadAsset(entry);
}

void ContentManager::OnAssetDownloadCompleted(const ContentAsset* asset) {
    if (asset)
        localContent.SaveAsset(*asset);
    // Failed downloads count too, otherwise one of them would keep the manager from finishing.
    if (--assetsToDownloadCount == 0)
        Finish();
}

void ContentManager::Finish() {
    ready = true;
    OnContentDownloaded();
}

std::optional<ContentAsset> ContentManager::GetAsset(std::string_view id) const {
    // Returns a copy, which stays valid when the stored assets change later.
    if (const ContentAsset* asset = localContent.GetAsset(id))
        return *asset;
    Logger::Error(fmt::format("Couldn't find an asset: {}", id));
    return {};
}

} // namespace mossel::Content
