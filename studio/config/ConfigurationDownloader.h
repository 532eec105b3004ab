#pragma once

#include "studio/MosselDataDownloader.h"
#include "studio/config/ConfigurationJson.h"

namespace mossel::Config {

/// The text of the last configuration that was accepted.
struct ConfigurationBackup {
    static void SubmitConfig(std::string_view json);
    static std::string GetLastSavedConfig();
};

/// Fetches the configuration, and falls back on the backup when the server cannot be reached.
class ConfigurationDownloader : public base::Tracked {
public:
    struct DownloadConfigResult {
        std::optional<ConfigurationJson> Json;
        std::string DownloadedText; ///< Empty when the document is the backup.
    };

    base::Event<const DownloadConfigResult&> OnDownloadConfigCompleted;

    bool IsDownloading() const { return static_cast<bool>(downloadingWith); }
    void Download(std::string_view appKey);
    void DownloadFromUrl(std::string url);

private:
    void OnDownloadedData(const Components::MosselDataDownloader::DownloadedData& download);

    base::Ref<Components::MosselDataDownloader> downloadingWith; ///< A request dies with it.
};

} // namespace mossel::Config
