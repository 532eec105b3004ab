#include "studio/Mossel.h"

#include "base/ProcessState.h"
#include "base/text/Format.h"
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
    std::optional<AdsNetworks::AdsNetworksSystem> adsNetworksSystem;
    std::optional<Content::ContentManager> contentManager;
    std::optional<CrossPromo::CrossPromoManager> crossPromoManager;
    bool initialized = false;
    bool debugMode = false;

    base::Event<bool> initializationCompleted;
    base::Event<> contentDownloaded, crossPromoReady;
};
base::ProcessState<Framework> framework;

void Framework::OnConfiguration(const ConfigurationDownloader::DownloadConfigResult& result) {
    configuration = {};
    const bool success = Configure(result);
    MosselAdsManager::Initialize();
    initializationCompleted(success);
}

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
    BuildManagers();
    Logger::Info("successfully initialized");
    initialized = true;
    return true;
}

void Framework::BuildManagers() {
    adsNetworksSystem.emplace(configuration.AdsNetworks);
    crossPromoManager.emplace().OnInitialized += [this] { crossPromoReady(); };
    contentManager.emplace(configuration.Content).OnContentDownloaded += [this] {
        contentDownloaded();
        crossPromoManager->FeedWithAssets(contentManager->GetAllAssets());
    };
    contentManager->Process();
}

Config::MetadataEntry* FindMetadata(std::string_view key) {
    auto& metadata = framework->configuration.Metadata;
    if (!metadata)
        return nullptr;
    const auto found = std::ranges::find(*metadata, key, &Config::MetadataEntry::Key);
    return found != metadata->end() ? &*found : nullptr;
}

template <class T>
T MetadataNumber(std::string_view key, T defaultValue, std::optional<T> (*parse)(std::string_view)) {
    const Config::MetadataEntry* entry = FindMetadata(key);
    const std::optional<T> number = entry ? parse(entry->Value) : defaultValue;
    if (!number)
        Logger::Error(fmt::format("GetMetadataValue converting error: \"{}\" is not such a number", entry->Value));
    return number.value_or(defaultValue);
}

CrossPromo::CrossPromoManager* Promotions() {
    if (framework->crossPromoManager)
        return &*framework->crossPromoManager;
    Logger::Error("Couldn't access CrossPromoManager, probably Mossel is not initialized!");
    return nullptr;
}

void OnGdprButton(int index) {
    base::LogInfo("OnDialogButton Pressed: {}", index);
    if (index == 0)
        engine::Application::OpenUrl(std::string(MosselSettings::PrivacyPolicyURL));
}

} // namespace

void RegisterMosselTypes() {
    base::RegisterType<Ads::Networks::MediationSdk::AdsNetworkMediationSdk, Ads::IAdsNetwork>("mossel.Ads.Networks.MediationSdk.AdsNetworkMediationSdk");
    base::RegisterType<NativeMessages::NativeMessagesEvents>("NativeMessages.NativeMessagesEvents");
}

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

std::optional<std::string> Mossel::GetMetadataValueRaw(std::string_view key) {
    const Config::MetadataEntry* entry = FindMetadata(key);
    return entry ? std::optional(entry->Value) : std::nullopt;
}

int Mossel::GetMetadataValue(std::string_view key, int defaultValue) {
    return MetadataNumber(key, defaultValue, base::ParseInt);
}

double Mossel::GetMetadataValue(std::string_view key, double defaultValue) {
    return MetadataNumber(key, defaultValue, base::ParseDouble);
}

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

std::optional<std::vector<Mossel::SupportedAdsNetwork>> Mossel::GetSupportedAdsNetworksForType(std::string_view adType) {
    const auto& system = framework->adsNetworksSystem;
    return system ? system->GetSupportedAdsNetworksForType(adType) : std::nullopt;
}

bool Mossel::IsAdTypeSupported(std::string_view adTypeName) {
    return std::ranges::count(SupportedAdsTypes(), adTypeName, &AdsNetworks::SupportedAdsType::TypeName) > 0;
}

bool Mossel::IsAdNetworkSupported(std::string_view networkName) {
    return std::ranges::count(SupportedAdsNetworks(), networkName, &SupportedAdsNetwork::NetworkName) > 0;
}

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

bool Mossel::IsContentManagerReady() {
    return framework->contentManager.has_value();
}

std::optional<Content::ContentAsset> Mossel::GetAsset(std::string_view id) {
    return framework->contentManager ? framework->contentManager->GetAsset(id) : std::nullopt;
}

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
