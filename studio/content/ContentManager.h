#pragma once

#include "studio/MosselDataDownloader.h"
#include "studio/content/LocalContent.h"

namespace mossel::Content {

/// Turns content entries into assets, fetching their files.
class ContentDownloader : public base::Tracked {
public:
    ContentDownloader();

    /// With null when the download failed.
    base::Event<const ContentAsset*> OnAssetDownloadCompleted;

    /// A video is not fetched, and completes inside the call.
    void DownloadAsset(const Config::ContentEntry& info);

private:
    void OnDownloadedData(const Components::MosselDataDownloader::DownloadedData& download);

    std::vector<Config::ContentEntry> downloadingContent;
    std::vector<int> requests; ///< An earlier downloader's may still be under way, for the same names.
};

/// Brings the local assets up to date with the configuration.
class ContentManager : public base::Tracked {
public:
    explicit ContentManager(std::vector<Config::ContentEntry> content) : content(std::move(content)) {}

    /// Raised once for Process, when every download has ended, well or badly.
    base::Event<> OnContentDownloaded;

    void Process();
    bool IsReady() const { return ready; }
    /// A missing one is logged.
    std::optional<ContentAsset> GetAsset(std::string_view id) const;
    const std::vector<ContentAsset>& GetAllAssets() const { return localContent.GetAllAssets(); }

private:
    void OnAssetDownloadCompleted(const ContentAsset* asset);
    void Finish();

    std::vector<Config::ContentEntry> content;
    ContentDownloader downloader;
    LocalContent localContent;
    std::size_t assetsToDownloadCount = 0;
    bool ready = false;
};

} // namespace mossel::Content
