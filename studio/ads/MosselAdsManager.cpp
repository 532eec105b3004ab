/*
 * Decides when and from which network an ad is shown, following the studio's configuration. An
 * interstitial must be enabled and due at its location; then the networks that Mossel names are
 * tried in turn, each outcome is reported back to Mossel, and a success restarts the location's
 * timer. Rewarded videos go the same way without a timer. Until Initialize has succeeded, which
 * needs an accepted configuration, requests fall back to AdsManager's own choice of adapter.
 * Banners go to AdsManager in either case.
 */
#include "studio/ads/MosselAdsManager.h"

#include "base/Clock.h"
#include "base/ProcessState.h"
#include "base/text/Format.h"
#include "base/types/Type.h"
#include "studio/Logger.h"
#include "studio/Mossel.h"
#include "studio/MosselSettings.h"
#include "studio/ads/AdsManager.h"

#include <fmt/format.h>
#include <map>

namespace mossel {
namespace {

using namespace Ads;
using namespace MosselSettings;
using Utils::Logger;

// Bounds the search for a network when one after another refuses or has no adapter.
constexpr int Tries = 10;
// Marks a location without interstitials in the times map; real times are never negative.
constexpr float Never = -1;

struct State {
    // From a network's name in the configuration to the class of its adapter, for names that are
    // not type names.
    std::map<std::string, std::type_index> idMap;
    std::map<std::string, float> nextInterstitialsTimesMap; ///< Seconds since the app started, by location.
    bool initialized = false;
};
base::ProcessState<State> state;

float Now() {
    return static_cast<float>(base::Clock::RealTime());
}

/// Negative when the location has no interstitials.
float GetInterstitialDelay(const std::string& location) {
    // The location's own key wins over the general one. A key that is present but does not convert
    // gives 0, hence no wait; the 60-second default applies only when both keys are missing.
    for (const std::string& key :
         {base::Format(InterstitialDelayKeyLocationTemplate, {location}), std::string(InterstitialDelayKey)}) {
        if (Mossel::HasMetadataKey(key))
            return static_cast<float>(Mossel::GetMetadataValue(key, 0));
    }
    return DefaultInterstitialDelay;
}

bool IsDueOrSaysWhen(const std::string& location) {
    if (MosselAdsManager::CanShowInterstitial(location))
        return true;
    // CanShowInterstitial has just made the entry if there was none, so at() finds it. With a next
    // time of 90 and 70 seconds elapsed, the message says 20.
    const float left = state->nextInterstitialsTimesMap.at(location) - Now();
    Logger::Info(fmt::format("Interstitial {} is not ready! {}s to display ad", location, base::ToText(left)));
    return false;
}

// A mapping set through SetIdForAd takes precedence over the registered type of that name; if the
// mapped class has no adapter here, the name is not tried as a type. The match is on the exact
// class, not on a base. Null when nothing fits.
template <class Capability>
Capability* NetworkNamed(const std::string& name) {
    const auto mapped = state->idMap.find(name);
    const base::Type* named = base::FindType(name);
    for (Capability* adapter : AdsManager::With<Capability>()) {
        if (mapped != state->idMap.end() ? mapped->second == typeid(*adapter) : named && named->id == typeid(*adapter))
            return adapter;
    }
    return nullptr;
}

template <class Capability>
bool AnyHasAd(std::string_view adType, bool (Capability::*has)()) {
    const auto networks = Mossel::GetSupportedAdsNetworksForType(adType);
    // Only asks: nothing is reported to Mossel, and networks without an adapter are passed over.
    return networks && std::ranges::any_of(*networks, [&](const auto& network) {
               Capability* adapter = NetworkNamed<Capability>(network.NetworkName);
               return adapter && (adapter->*has)();
           });
}

/// The complaint may use {0} for a network that could not show, and {1} for whether it has an adapter.
template <class Capability>
bool ShowFromNext(std::string_view adType, bool (Capability::*show)(Action, Action), const Action& onCompleted,
                  const Action& onFailed, std::string_view complaint) {
    // Does not run onFailed when the tries are used up; that is left to the caller. Each attempt
    // gets its own copy of the callbacks, so a refusal does not use them up.
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const std::string name = Mossel::NextAdNetworkForType(adType).NetworkName;
        Capability* adapter = NetworkNamed<Capability>(name);
        if (adapter && (adapter->*show)(onCompleted, onFailed)) {
            Mossel::ReportAdNetworkSuccess(adType, name);
            return true;
        }
        // A missing adapter counts as a failure too, so Mossel hears about names that this build
        // cannot serve.
        Mossel::ReportAdNetworkFail(adType, name);
        Logger::Error(base::Format(complaint, {name, adapter != nullptr}));
    }
    return false;
}

bool IsEnabled(std::string_view adType) {
    if (!Mossel::IsAdTypeSupported(adType))
        Logger::Error(fmt::format("{} is not enabled for this application!", adType));
    return Mossel::IsAdTypeSupported(adType);
}

bool Fail(const Action& onFailed) {
    onFailed();
    return false;
}

// Without a configuration the metadata lookups find nothing, so both the first wait and the delay
// are 60 seconds.
bool ShowDefaultInterstitial(const Action& onCompleted, const Action& onFailed, const std::string& location) {
    if (!MosselAdsManager::CanShowInterstitial(location))
        return Fail(onFailed);
    MosselAdsManager::ResetInterstitialTimer(location);
    return AdsManager::ShowInterstitial(onCompleted, onFailed);
}

} // namespace

void MosselAdsManager::Initialize() {
    // Comes before the checks so that adapters exist for the fallback even without a
    // configuration. A later call can then complete the setup.
    AdsManager::Initialize();
    if (Initialized())
        return;
    if (!Mossel::Initialized())
        return Logger::Error("mossel plugin is not initialized! Call Mossel.Initialize first.");
    state->initialized = true;
    Logger::Info("MosselAdsManagers successfully initialized");
}

bool MosselAdsManager::Initialized() {
    return state->initialized;
}

void MosselAdsManager::SetIdForAd(const std::string& id, std::type_index type) {
    // The first mapping of a name stays; a second one is logged and dropped.
    if (!state->idMap.emplace(id, type).second)
        Logger::Error(id + " is already set!");
}

bool MosselAdsManager::ShowInterstitial(const Action& onCompleted, const Action& onFailed,
                                        const std::string& location) {
    if (!Initialized()) {
        Logger::Info("MosselAdsManager is not initialized!");
        return ShowDefaultInterstitial(onCompleted, onFailed, "gameover");
    }
    // The order matters: ShowFromNext hands over an ad and reports to Mossel, so it runs only once
    // the ad type is enabled and the location is due.
    if (!IsEnabled(InterstitialAdTypeString) || !IsDueOrSaysWhen(location) ||
        !ShowFromNext(InterstitialAdTypeString, &IHasInterstitial::ShowInterstitial, onCompleted, onFailed,
                      "Cant show {0}"))
        return Fail(onFailed);
    // Only after a handover, so a refused request leaves the location due. The delay runs from the
    // handover, not from the ad's end.
    ResetInterstitialTimer(location);
    return true;
}

bool MosselAdsManager::HasInterstitial(const std::string& location) {
    if (!Initialized())
        return AdsManager::HasInterstitial();
    return IsDueOrSaysWhen(location) && AnyHasAd(InterstitialAdTypeString, &IHasInterstitial::HasInterstitial);
}

bool MosselAdsManager::CanShowInterstitial(const std::string& location) {
    auto& times = state->nextInterstitialsTimesMap;
    const auto firstBoot = [] {
        return Mossel::GetMetadataValue(InterstitialFirstBootKey, static_cast<int>(DefaultInterstitialDelay));
    };
    // The first question about a location fixes its first time, counted from the app's start and
    // not from the question. With a first wait of 60, asking at 20 seconds is refused until 60,
    // while asking first at 75 is granted at once.
    if (!times.contains(location))
        times[location] = GetInterstitialDelay(location) < 0 ? Never : static_cast<float>(firstBoot());
    // The sign test is needed because the clock has always passed a negative time.
    return times[location] >= 0 && Now() >= times[location];
}

// Reads the delay anew each time, so a changed configuration counts from the next reset. A delay
// of 60 at second 100 makes the location due at 160.
void MosselAdsManager::ResetInterstitialTimer(const std::string& location) {
    const float delay = GetInterstitialDelay(location);
    state->nextInterstitialsTimesMap[location] = delay < 0 ? Never : Now() + delay;
}

float MosselAdsManager::GetInterstitialTimeLeftToShow(const std::string& location) {
    const auto next = state->nextInterstitialsTimesMap.find(location);
    // Looking does not create an entry: a location not yet asked about gives -1. For one due at
    // 160, second 130 gives 30 and second 170 gives 0.
    return next != state->nextInterstitialsTimesMap.end() ? std::max(next->second - Now(), 0.0f) : Never;
}

bool MosselAdsManager::ShowRewardedVideo(const Action& onCompleted, const Action& onFailed) {
    if (!Initialized()) {
        Logger::Info("MosselManager is not initialized!");
        return AdsManager::ShowRewardedVideo(onCompleted, onFailed);
    }
    if (!IsEnabled(RewardedAdTypeString))
        return false;
    // Fail runs only when all tries were refused, and its false becomes the result.
    return ShowFromNext(RewardedAdTypeString, &IHasRewardedVideo::ShowRewardedVideo, onCompleted, onFailed,
                        "Cant show {0}, implementation found: {1}") ||
           Fail(onFailed);
}

bool MosselAdsManager::HasRewardedVideo() {
    return Initialized() ? AnyHasAd(RewardedAdTypeString, &IHasRewardedVideo::HasRewardedVideo)
                         : AdsManager::HasRewardedVideo();
}

bool MosselAdsManager::ShowBanner() {
    return AdsManager::ShowBanner();
}

void MosselAdsManager::HideBanner() {
    AdsManager::HideBanner();
}

} // namespace mossel
