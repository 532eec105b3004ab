/*
 * Builds one adapter from each creatable registered type and passes ad requests on to them, with
 * no configuration involved. Initialize fills the shared list, and the other methods filter it by
 * the interface that an ad kind needs. Full-screen shows start with a random adapter and fall back
 * to the rest, while a banner request goes to one adapter only.
 */
#include "studio/ads/AdsManager.h"

#include "base/Log.h"
#include "base/ProcessState.h"
#include "base/Random.h"
#include "base/types/TypeBuilder.h"
#include "studio/Logger.h"

namespace mossel::Ads {
namespace {

struct Adapters {
    std::vector<std::shared_ptr<IAdsNetwork>> all;
    bool initialized = false;
};
base::ProcessState<Adapters> adapters;

constexpr std::string_view NotInitialized = "Ads Manager is not initialized!";

// False means that no adapter took the ad and onFailed has already run, so the caller must not run
// it again. With adapters A, B and C and B picked, the order is B, A, B, C until one accepts.
template <class Capability>
bool ShowFromAny(bool (Capability::*show)(Action, Action), const Action& onCompleted, const Action& onFailed) {
    const std::vector<Capability*> able = AdsManager::With<Capability>();
    const auto shows = [&](Capability* adapter) { return (adapter->*show)(onCompleted, onFailed); };
    if (!able.empty() && (shows(base::Random::Pick(able)) || std::ranges::any_of(able, shows)))
        return true;
    onFailed();
    return false;
}

} // namespace

void AdsManager::Initialize() {
    if (Initialized())
        return;
    const base::Type& adapter = base::TypeOf<IAdsNetwork>();
    for (const base::Type* type : base::RegisteredTypes()) {
        // Types that cannot be created, such as interfaces, have no create function.
        if (!type->Is(adapter) || !type->create)
            continue;
        const std::shared_ptr<void> object = type->create();
        // The pointer shares ownership of the whole object but points at its IAdsNetwork part,
        // whose address can differ under multiple inheritance.
        adapters->all.emplace_back(object,
                                   static_cast<IAdsNetwork*>(base::Instance{type, object.get()}.As(adapter).address));
    }
    // A second pass, so an adapter being initialised already finds the full list.
    for (const auto& network : adapters->all)
        network->Initialize();
    adapters->initialized = true;
}

bool AdsManager::Initialized() {
    return adapters->initialized;
}

const std::vector<std::shared_ptr<IAdsNetwork>>& AdsManager::AdsNetworks() {
    return adapters->all;
}

bool AdsManager::ShowInterstitial(const Action& onCompleted, const Action& onFailed) {
    if (!Initialized())
        base::LogError(NotInitialized);
    return Initialized() && ShowFromAny(&IHasInterstitial::ShowInterstitial, onCompleted, onFailed);
}

bool AdsManager::HasInterstitial() {
    return std::ranges::any_of(With<IHasInterstitial>(), &IHasInterstitial::HasInterstitial);
}

bool AdsManager::ShowRewardedVideo(const Action& onComplete, const Action& onFailed) {
    if (!Initialized())
        Utils::Logger::Error(NotInitialized);
    return Initialized() && ShowFromAny(&IHasRewardedVideo::ShowRewardedVideo, onComplete, onFailed);
}

bool AdsManager::HasRewardedVideo() {
    return std::ranges::any_of(With<IHasRewardedVideo>(), &IHasRewardedVideo::HasRewardedVideo);
}

bool AdsManager::ShowBanner() {
    const std::vector<IHasBanner*> able = With<IHasBanner>();
    if (!able.empty())
        base::Random::Pick(able)->ShowBanner();
    return true;
}

void AdsManager::HideBanner() {
    // Nothing records which adapter was picked for the banner, so all of them are told to hide.
    std::ranges::for_each(With<IHasBanner>(), &IHasBanner::HideBanner);
}

} // namespace mossel::Ads
