/*
 * Starts the framework from a downloaded configuration and answers the game's calls from what that
 * start has built. Initialize begins the download; its completion leads to OnConfiguration, which
 * parses the document, builds the managers, starts the ads manager and raises the completion
 * event. All state lives in one process-wide Framework. Its managers are missing until a
 * configuration has been applied, so the calls that need one test for it first and otherwise give
 * an empty answer or do nothing.
 */
#include "studio/Mossel.h"

#include "base/Errors.h"
#include "base/ProcessState.h"
#include "base/text/Format.h"
#include "base/text/Numbers.h"
#include "base/types/JsonReader.h"
#include "engine/scene/Application.h"
#include "studio/Logger.h"
#include "studio/MosselSettings.h"
#include "studio/ads/AdsNetworkMediationSdk.h"
#include "studio/ads/MosselAdsManager.h"
#include "studio/config/ConfigurationDownloader.h"
#include "studio/config/ConfigurationParser.h"
#include "studio/content/ContentManager.h"
#include "studio/crosspromo/CrossPromoManager.h"
#include "studio/dialogs/NativeMessages.h"

namespace mossel {
namespace {

using Config::ConfigurationDownloader;
using Utils::Logger;

struct Framework : base::Tracked {
    Framework() { downloader.OnDownloadConfigCompleted += {this, &Framework::OnConfiguration}; }

    void OnConfiguration(const ConfigurationDownloader::DownloadConfigResult& result);
    bool Configure(const ConfigurationDownloader::DownloadConfigResult& result);
    void BuildManagers();

    ConfigurationDownloader downloader;
    Config::Configuration configuration;
    // Optional, since they can only be built from a parsed configuration; they are emptied again
    // when the content store cannot be written.
    std::optional<AdsNetworks::AdsNetworksSystem> adsNetworksSystem;
    std::optional<Content::ContentManager> contentManager;
    std::optional<CrossPromo::CrossPromoManager> crossPromoManager;
    bool initialized = false;
    bool debugMode = false;

    base::Event<bool> initializationCompleted;
    base::Event<> contentDownloaded, crossPromoReady;
};
base::ProcessState<Framework> framework;

// The old configuration is cleared first, so its metadata and key do not outlive a failed
// download. The ads manager is started after a failure too, and before the event, so that handlers
// find it running.
void Framework::OnConfiguration(const ConfigurationDownloader::DownloadConfigResult& result) {
    configuration = {};
    const bool success = Configure(result);
    MosselAdsManager::Initialize();
    initializationCompleted(success);
}

// Gives false when there is no document, when it cannot be parsed, or when building the managers
// fails with an IoError. The first two return before any manager is touched.
bool Framework::Configure(const ConfigurationDownloader::DownloadConfigResult& result) {
    if (!result.Json) {
        Logger::Error("couldn't download any config. default behaviour is enabled.");
        return false;
    }
    Logger::Info(base::WriteJson(*result.Json).Dump(true));
    if (!Config::ConfigurationParser::Parse(*result.Json, configuration)) {
        Logger::Error("couldn't parse configuration json object!");
        return false;
    }
    // Only now, so that a bad document never takes the place of the last good one.
    if (!result.DownloadedText.empty())
        Config::ConfigurationBackup::SubmitConfig(result.DownloadedText);
    try {
        BuildManagers();
    } catch (const base::IoError& error) {
        // The content store could not be written: the framework falls back to its default behaviour, as after a
        // configuration that cannot be read, rather than leaving its start unfinished.
        Logger::Error(error.what());
        crossPromoManager.reset();
        contentManager.reset();
        adsNetworksSystem.reset();
        return false;
    }
    Logger::Info("successfully initialized");
    initialized = true;
    return true;
}

// The order matters: the content handler uses crossPromoManager, which therefore has to exist
// before content is processed. On a later configuration, emplace destroys the earlier manager and
// makes a new one.
void Framework::BuildManagers() {
    adsNetworksSystem.emplace(configuration.AdsNetworks);
    crossPromoManager.emplace().OnInitialized += [this] { crossPromoReady(); };
    contentManager.emplace(configuration.Content.value_or(std::vector<Config::ContentEntry>())).OnContentDownloaded +=
        [this] {
            // The game hears of the content before cross promotion is given the assets, so its
            // handler cannot count on promotions made from them.
            contentDownloaded();
            crossPromoManager->FeedWithAssets(contentManager->GetAllAssets());
        };
    // Comes last, so that the handler is already attached if the content completes at once.
    contentManager->Process();
}

// Null both when the configuration has no metadata and when the key is absent; of duplicate keys
// the first is found. The pointer leads into the vector, so adding an entry can invalidate it.
Config::MetadataEntry* FindMetadata(std::string_view key) {
    auto& metadata = framework->configuration.Metadata;
    if (!metadata)
        return nullptr;
    const auto found = std::ranges::find(*metadata, key, &Config::MetadataEntry::Key);
    return found != metadata->end() ? &*found : nullptr;
}

// The branch is picked at compile time by the wanted type, and an empty result means that the text
// is no such value. A float is read with ParseDouble and then narrowed; a string is passed through
// unchanged.
template <class T>
std::optional<T> Convert(const std::string& text) {
    if constexpr (std::is_same_v<T, int>) {
        return base::ParseInt(text);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return base::ParseInt64(text);
    } else if constexpr (std::is_floating_point_v<T>) {
        return base::ParseDouble(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return base::ParseBool(text);
    } else {
        return text;
    }
}

// Logs an error besides giving null. CrossPromoInitialized tests the manager itself and so can be
// asked early without a log entry.
CrossPromo::CrossPromoManager* Promotions() {
    if (framework->crossPromoManager)
        return &*framework->crossPromoManager;
    Logger::Error("Couldn't access CrossPromoManager, probably Mossel is not initialized!");
    return nullptr;
}

void OnGdprButton(int index) {
    base::LogInfo("OnDialogButton Pressed: {}", index);
    // Index 0 is the first button named in ShowGdprWindow, "Privacy Policy"; the other one only
    // leaves a log line.
    if (index == 0)
        engine::Application::OpenUrl(std::string(MosselSettings::PrivacyPolicyURL));
}

} // namespace

// The names are plain texts, so renaming a class in C++ does not change the name it is registered
// under.
void RegisterMosselTypes() {
    base::RegisterType<Ads::Networks::MediationSdk::AdsNetworkMediationSdk, Ads::IAdsNetwork>(
        "mossel.Ads.Networks.MediationSdk.AdsNetworkMediationSdk");
    base::RegisterType<NativeMessages::NativeMessagesEvents>("NativeMessages.NativeMessagesEvents");
}

// Returns false on both paths; the outcome arrives through OnInitializationCompleted. A call
// during a running download is ignored, and its debugMode is not stored.
bool Mossel::Initialize(const std::string& appKey, bool debugMode) {
    if (framework->downloader.IsDownloading())
        return false;
    framework->debugMode = debugMode;
    debugMode ? framework->downloader.DownloadFromUrl(appKey) : framework->downloader.Download(appKey);
    return false;
}

bool Mossel::Initialized() {
    return framework->initialized;
}

bool Mossel::DebugMode() {
    return framework->debugMode;
}

// The key from the configuration, not the one given to Initialize, so it is empty until a document
// has been parsed.
std::string Mossel::AppKey() {
    return framework->configuration.ApplicationKey;
}

base::Event<bool>& Mossel::OnInitializationCompleted() {
    return framework->initializationCompleted;
}

base::Event<>& Mossel::OnContentDownloaded() {
    return framework->contentDownloaded;
}

base::Event<>& Mossel::OnCrossPromoReady() {
    return framework->crossPromoReady;
}

// A reference, so that the game can switch the log by assigning to it.
bool& Mossel::EnableInfoLogs() {
    return Logger::Switches().EnableInfos;
}

bool& Mossel::EnableErrorLogs() {
    return Logger::Switches().EnableErrors;
}

bool Mossel::ShowGdprWindow() {
    NativeMessages::NativeMessagesEvents::OnDialogPopUpButtonPressed() += &OnGdprButton;
    NativeMessages::Messages::Instance().ShowDialog("Important", MosselSettings::GDPRMessage, "Privacy Policy", "Ok");
    return true;
}

bool Mossel::HasMetadataKey(std::string_view key) {
    return FindMetadata(key) != nullptr;
}

// Empty for an unknown key and also for an entry without a value; HasMetadataKey tells the two
// apart.
std::optional<std::string> Mossel::GetMetadataValueRaw(std::string_view key) {
    const Config::MetadataEntry* entry = FindMetadata(key);
    return entry ? entry->Value : std::nullopt;
}

// A missing value gives the default silently. A text that cannot be converted is logged first:
// "abc" read as an int with default 3 logs an error and gives 3.
template <class T>
T Mossel::GetMetadataValue(std::string_view key, T defaultValue) {
    const std::optional<std::string> text = GetMetadataValueRaw(key);
    const std::optional<T> value = text ? Convert<T>(*text) : defaultValue;
    // The value can only be empty here if there was a text to convert, so reading *text is valid.
    if (!value)
        Logger::Error(fmt::format("GetMetadataValue converting error: \"{}\" is not such a value", *text));
    return value.value_or(defaultValue);
}
// The template's body is visible only in this source file, so other callers can link just the
// types instantiated here.
template int Mossel::GetMetadataValue(std::string_view, int);
template std::int64_t Mossel::GetMetadataValue(std::string_view, std::int64_t);
template float Mossel::GetMetadataValue(std::string_view, float);
template double Mossel::GetMetadataValue(std::string_view, double);
template bool Mossel::GetMetadataValue(std::string_view, bool);
template std::string Mossel::GetMetadataValue(std::string_view, std::string);

// A new key is added only when the configuration came with a metadata list; without one nothing is
// stored. Changes last until the next configuration arrives.
void Mossel::SetMetadataValue(std::string_view key, std::string value) {
    if (Config::MetadataEntry* entry = FindMetadata(key))
        entry->Value = std::move(value);
    else if (auto& metadata = framework->configuration.Metadata)
        metadata->push_back({std::string(key), std::move(value)});
}

std::vector<AdsNetworks::SupportedAdsType> Mossel::SupportedAdsTypes() {
    const auto& system = framework->adsNetworksSystem;
    return system ? system->SupportedAdsTypes() : std::vector<AdsNetworks::SupportedAdsType>();
}

std::vector<Mossel::SupportedAdsNetwork> Mossel::SupportedAdsNetworks() {
    const auto& system = framework->adsNetworksSystem;
    return system ? system->SupportedAdsNetworks() : std::vector<SupportedAdsNetwork>();
}

std::optional<std::vector<Mossel::SupportedAdsNetwork>>
Mossel::GetSupportedAdsNetworksForType(std::string_view adType) {
    const auto& system = framework->adsNetworksSystem;
    return system ? system->GetSupportedAdsNetworksForType(adType) : std::nullopt;
}

// Compares the whole name exactly, and is false for every name while there is no ad networks
// system.
bool Mossel::IsAdTypeSupported(std::string_view adTypeName) {
    return std::ranges::count(SupportedAdsTypes(), adTypeName, &AdsNetworks::SupportedAdsType::TypeName) > 0;
}

bool Mossel::IsAdNetworkSupported(std::string_view networkName) {
    return std::ranges::count(SupportedAdsNetworks(), networkName, &SupportedAdsNetwork::NetworkName) > 0;
}

// Without a system the result is a default-made network, not an error, so the caller has to check
// what it got.
Mossel::SupportedAdsNetwork Mossel::NextAdNetworkForType(int adTypeId) {
    auto& system = framework->adsNetworksSystem;
    return system ? system->NextAdNetworkForType(adTypeId) : SupportedAdsNetwork();
}

Mossel::SupportedAdsNetwork Mossel::NextAdNetworkForType(std::string_view adTypeName) {
    auto& system = framework->adsNetworksSystem;
    return system ? system->NextAdNetworkForType(adTypeName) : SupportedAdsNetwork();
}

void Mossel::ReportAdNetworkSuccess(std::string_view adTypeName, std::string_view networkName) {
    if (auto& system = framework->adsNetworksSystem)
        system->ReportAdNetworkSuccess(adTypeName, networkName);
}

void Mossel::ReportAdNetworkFail(std::string_view adTypeName, std::string_view networkName) {
    if (auto& system = framework->adsNetworksSystem)
        system->ReportAdNetworkFail(adTypeName, networkName);
}

// True once the manager exists, which is before its downloads are done; OnContentDownloaded tells
// of those.
bool Mossel::IsContentManagerReady() {
    return framework->contentManager.has_value();
}

std::optional<Content::ContentAsset> Mossel::GetAsset(std::string_view id) {
    return framework->contentManager ? framework->contentManager->GetAsset(id) : std::nullopt;
}

// Depends only on the debug flag, so it works before any configuration has arrived.
std::string Mossel::GetUrlFromFilePath(std::string_view filePath) {
    using namespace MosselSettings;
    return base::Format(DebugMode() ? TestServerPathTemplate : ProductionServerPathTemplate, {filePath});
}

bool Mossel::CrossPromoInitialized() {
    return framework->crossPromoManager && framework->crossPromoManager->Ready();
}

std::shared_ptr<CrossPromo::CrossPromoData> Mossel::GetPromoData() {
    const auto* promotions = Promotions();
    return promotions ? promotions->GetPromoData() : nullptr;
}

void Mossel::CrossPromoAdClicked(const std::shared_ptr<CrossPromo::CrossPromoData>& data) {
    if (const auto* promotions = Promotions())
        promotions->CrossPromoAdClicked(data);
}

} // namespace mossel
