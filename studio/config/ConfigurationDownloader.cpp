/*
 * Fetches the configuration text, parses it as JSON and raises OnDownloadConfigCompleted with the
 * result. A download subscribes to the shared data downloader and sends its request under a fixed
 * id; the answer with that id ends the subscription. If the answer holds no data, the text last
 * given to SubmitConfig is parsed in its place.
 */
#include "studio/config/ConfigurationDownloader.h"

#include "base/text/Format.h"
#include "base/types/JsonReader.h"
#include "engine/storage/Preferences.h"
#include "studio/Logger.h"
#include "studio/MosselSettings.h"

namespace mossel::Config {
namespace {

using Components::MosselDataDownloader;

constexpr char DataId[] = "_mossel_config";

// None for empty text and for text that is no valid document, but only the second is logged.
// Members that ConfigurationJson does not describe are passed over.
std::optional<ConfigurationJson> LoadJson(const std::string& text) {
    if (text.empty())
        return {};
    try {
        ConfigurationJson document;
        base::JsonReader(base::JsonReader::Unknown::Ignore).Read(base::Json::Parse(text), document);
        return document;
    } catch (const base::FormatError& error) {
        Utils::Logger::Error(error.what());
        return {};
    }
}

} // namespace

void ConfigurationBackup::SubmitConfig(std::string_view json) {
    engine::Preferences::SetString(MosselSettings::ConfigPrefsKey, json);
}

std::string ConfigurationBackup::GetLastSavedConfig() {
    return engine::Preferences::GetString(MosselSettings::ConfigPrefsKey);
}

void ConfigurationDownloader::Download(std::string_view appKey) {
    DownloadFromUrl(base::Format(MosselSettings::ConfigUrlTemplate, {appKey}));
}

void ConfigurationDownloader::DownloadFromUrl(std::string url) {
    downloadingWith = &MosselDataDownloader::Instance();
    MosselDataDownloader::Instance().OnDataDownloadCompleted += {this, &ConfigurationDownloader::OnDownloadedData};
    MosselDataDownloader::Instance().Download(DataId, std::move(url));
}

void ConfigurationDownloader::OnDownloadedData(const MosselDataDownloader::DownloadedData& download) {
    if (download.DataId != DataId)
        return;
    // Cleared before the event is raised, so that a listener already sees IsDownloading return
    // false.
    downloadingWith = {};
    MosselDataDownloader::Instance().OnDataDownloadCompleted -= {this, &ConfigurationDownloader::OnDownloadedData};
    // Text that arrived but cannot be parsed is passed on with no Json; the backup is not tried
    // then.
    if (download.Data)
        return OnDownloadConfigCompleted({LoadJson(*download.Data), *download.Data});
    Utils::Logger::Info("Couldn't download config file, trying to reach a backup");
    OnDownloadConfigCompleted({LoadJson(ConfigurationBackup::GetLastSavedConfig())});
}

} // namespace mossel::Config
