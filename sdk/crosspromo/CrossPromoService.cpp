/*
 * Owns the ad unit controllers, the download manager and the targets for clicks and impressions,
 * and routes calls between them. Initialize reads the configuration and creates the source, filter
 * and targets before it starts the controllers; PrepareQueues then lets the source reach those
 * controllers. Requests for an ad go to the controller of its unit, while clicks and impressions
 * go along the targets from the highest priority down until one returns true. Controllers and
 * their queues call back for settings and for CanShowAd. configNode is null before a successful
 * Initialize and after Deinitialize, so its readers have to allow for that.
 */
#include "sdk/crosspromo/CrossPromoService.h"

#include "platform/Device.h"
#include "sdk/core/Core.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/types/ReflectionUtility.h"
#include "sdk/core/utility/Platform.h"
#include "sdk/crosspromo/NetworkHandler.h"
#include "sdk/crosspromo/embedded/EmbeddedSquareController.h"
#include "sdk/crosspromo/formats/BannerController.h"
#include "sdk/crosspromo/formats/InterstitialController.h"
#include "sdk/crosspromo/formats/RewardedController.h"
#include "sdk/crosspromo/icons/InteractiveIconsController.h"
#include "sdk/crosspromo/moregames/MoreGamesController.h"
#include "sdk/services/advertisingid/IAdvertisingIdService.h"

namespace Halvern::CrossPromo {
namespace {

// The result is in order of discovery, which says nothing about importance, so the callers sort it
// by Priority.
template <class T>
std::vector<std::shared_ptr<T>> CreateDiscovered() {
    std::vector<std::shared_ptr<T>> created;
    for (const Type* type : ReflectionUtility::GetInheritingTypes<T>())
        created.push_back(ReflectionUtility::CreateInstance(type).As<T>());
    return created;
}

} // namespace

// The controllers receive the service while it is still being built, so their constructors may
// keep the reference but must not call through it. AdUnitControllerBase only stores it.
CrossPromoService::CrossPromoService()
    : embeddedSquareController(std::make_shared<EmbeddedSquareController>(*this)),
      interstitialController(std::make_shared<InterstitialController>(*this)),
      bannerController(std::make_shared<BannerController>(*this)),
      rewardedController(std::make_shared<RewardedController>(*this)),
      moreGamesController(std::make_shared<MoreGamesController>()),
      interactiveIconsController(std::make_shared<InteractiveIconsController>(*this)),
      assetsDownloadManager(std::make_unique<Halvern::CrossPromo::AssetsDownloadManager>()) {}

// Defaulted here, where the controller headers are included, because destroying a unique_ptr
// member needs the complete type.
CrossPromoService::~CrossPromoService() = default;

void CrossPromoService::Initialize() {
    if (!MayInitialize())
        return;
    const auto config = Core::Config();
    configNode = config ? config->GetDeserializedPropertyTree<CrossPromoConfigNode>(CrossPromoConfigNode::ConfigNodeKey)
                        : nullptr;
    if (!configNode) {
        Log::ErrorFormat("Config {0} was null. This breaks {1} initialization.", "CrossPromoConfigNode",
                         "CrossPromoService");
        return;
    }
    // Set before any queue is filled, since the manager starts a download as soon as one is
    // requested and a slot is free.
    assetsDownloadManager->SetMaximumActiveDownloads(configNode->maximumConcurrentDownloads);
    if (configNode->waterfallsSource.empty()) {
        Log::Error("Could not initialize Cross-Promotion service. The waterfall source is not set!");
        // With configNode cleared, GetAdUnitConfiguration returns null, so the calls that rely on
        // a default placement report no ad.
        configNode = nullptr;
        return;
    }

    // The first filter found is the one used. Having none is logged but does not stop Initialize:
    // CanShowAd then lets every app through.
    const auto filters = ReflectionUtility::GetInheritingTypes<IAdFilter>();
    if (filters.empty())
        Log::Error("Could not find IAdFilter type in cross promotion service.");
    else
        adFilter = ReflectionUtility::CreateInstance(filters.front()).As<IAdFilter>();

    waterfallsSource = ReflectionUtility::CreateInstance<IWaterfallsSource>(configNode->waterfallsSource);
    if (!waterfallsSource) {
        Log::Error("Could not initialize Cross-Promotion service. The waterfall source instance type is not "
                   "assignable to IWaterfallsSource!");
        configNode = nullptr;
        return;
    }

    for (const auto& target : CreateDiscovered<IImpressionTarget>()) {
        impressionTargets.push_back(target);
        target->Initialize();
    }
    // Highest priority first, and the stable sort keeps equals in order of discovery: 0, 99, 0
    // becomes 99, 0, 0 with the zeros in their old order.
    std::ranges::stable_sort(impressionTargets, std::greater(), &IImpressionTarget::Priority);

    if (adFilter)
        adFilter->Initialize();

    clickTargets = CreateDiscovered<IClickTarget>();
    // ClickTargetWeb, at 99, therefore comes before a target that keeps the priority 0 of
    // ClickTarget.
    std::ranges::stable_sort(clickTargets, std::greater(), &IClickTarget::Priority);
    if (clickTargets.empty())
        Log::ErrorFormat("The platform {0} does not have a proper implementation of IClickTarget!",
                         Platform::CurrentPlatformName());
    for (const auto& target : clickTargets)
        target->Initialize();

    embeddedSquareController->Initialize();
    bannerController->Initialize();
    interstitialController->Initialize();
    rewardedController->Initialize();
    // More-games takes a single target instead of the list: the front one, which has the highest
    // priority after the sort, or null if there is none. It is handed over before the controller's
    // Initialize, so it is in place when that runs.
    if (auto* moreGames = dynamic_cast<IMoreGamesController*>(moreGamesController.get()))
        moreGames->SetClickTarget(clickTargets.empty() ? nullptr : clickTargets.front());
    moreGamesController->Initialize();
    interactiveIconsController->Initialize();

    isInitialized = true;
    // With the setting off, the queues stay unfilled until PrepareQueues is called separately.
    if (configNode->prepareQueuesOnInit) {
        Log::Info("[CP] Initialized.");
        PrepareQueues();
    } else {
        Log::Info("[CP] Initialized without queues.");
    }
}

void CrossPromoService::Deinitialize() {
    if (waterfallsSource)
        waterfallsSource->Deinitialize();
    // The flag is set near the end of Initialize, so after one of its early returns there are no
    // targets or controllers to shut down.
    if (!isInitialized)
        return;
    for (const auto& target : impressionTargets)
        target->Deinitialize();
    impressionTargets.clear();
    for (const auto& target : clickTargets)
        target->Deinitialize();
    clickTargets.clear();
    for (IAdUnitController* controller : Controllers())
        controller->Deinitialize();
    if (adFilter)
        adFilter->Deinitialize();
    assetsDownloadManager->StopAllDownloads();
    configNode = nullptr;
    isInitialized = false;
}

// The pointers are borrowed from the members that own the controllers, so the list must not
// outlive the service.
std::vector<IAdUnitController*> CrossPromoService::Controllers() const {
    return {embeddedSquareController.get(), bannerController.get(),    interstitialController.get(),
            rewardedController.get(),       moreGamesController.get(), interactiveIconsController.get()};
}

void CrossPromoService::PrepareQueues() {
    if (!waterfallsSource || waterfallsSource->IsInitialized() || areQueuesPrepared)
        return;
    Log::Info("[CP] Queues preparation has been requested...");
    // Set before the source starts, so that a call coming back in from its Initialize ends at the
    // test above.
    areQueuesPrepared = true;
    // The source receives a lookup by unit instead of the controllers themselves. The lambda holds
    // this, so the service has to outlive any use the source makes of it.
    waterfallsSource->Initialize([this](AdUnit unit) { return &GetAdUnitController(unit); });
    std::vector<std::string> asked;
    for (const std::string& name : configNode ? configNode->additionalQueues : std::vector<std::string>()) {
        // Each additional name is asked for once, in configured order: a, b, a leads to requests
        // for a and b.
        if (std::ranges::find(asked, name) != asked.end())
            continue;
        asked.push_back(name);
        waterfallsSource->PrepareQueueByName(name, false);
    }
    waterfallsSource->PrepareQueueByName(CrossPromoConfigNode::OfflineQueueName, true);
    // More-games is optional for both the source and the controller, so they are joined only if
    // both casts succeed.
    auto* moreGamesSource = dynamic_cast<IMoreGamesWaterfallSource*>(waterfallsSource.get());
    auto moreGames = std::dynamic_pointer_cast<IMoreGamesController>(moreGamesController);
    if (moreGamesSource && moreGames)
        moreGamesSource->AttachMoreGamesController(moreGames);
    else if (!moreGamesSource)
        Log::Info("[CP] current waterfallSource does not support MoreGames.");
}

// The unit is read from the attribute attached to the ad type, so a type without AdUnitAttribute
// ends in the exception.
AdUnit CrossPromoService::ConvertTypeToAdUnit(const Type& type) {
    if (const auto* unit = type.attributes.Find<AdUnitAttribute>())
        return unit->unit;
    throw base::ArgumentError(fmt::format("Unsupported ad type: {}", ReflectionUtility::QualifiedName(type)));
}

bool CrossPromoService::IsAdAvailable(AdUnit adUnit) {
    const AdUnitConfiguration* configuration = GetAdUnitConfiguration(adUnit);
    return configuration && IsAdAvailable(adUnit, configuration->defaultPlacementIdentifier);
}

// The two tests differ on purpose: this one follows the transport's last outcome, GetAd the device's reachability.
bool CrossPromoService::IsAdAvailable(AdUnit adUnit, const std::string& placement) {
    if (placement.empty())
        return false;
    IAdUnitController& controller = GetAdUnitController(adUnit);
    // Offline the requested name is replaced: a call for "menu" asks the controller for "offline".
    // The test for an empty name has already been made on the name as passed in.
    return controller.IsAdAvailableForPlacement(NetworkHandler::Offline() ? CrossPromoConfigNode::OfflineQueueName
                                                                          : placement);
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit adUnit) {
    const AdUnitConfiguration* configuration = GetAdUnitConfiguration(adUnit);
    return configuration ? GetAd(adUnit, configuration->defaultPlacementIdentifier) : nullptr;
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit adUnit, const std::string& placement) {
    IAdUnitController& controller = GetAdUnitController(adUnit);
    return controller.GetAdForPlacement(NetworkHandler::IsNetworkNotReachable() ? CrossPromoConfigNode::OfflineQueueName
                                                                                : placement);
}

bool CrossPromoService::IsFullscreenAdCurrentlyDisplayed() {
    for (const AdUnit unit : {AdUnit::EmbeddedSquare, AdUnit::Banner, AdUnit::Interstitial, AdUnit::Rewarded,
                              AdUnit::MoreGames, AdUnit::InteractiveIcon}) {
        // The cast gives null for a controller without full-screen support, which is then skipped.
        // The units are listed by hand, so a new AdUnit has to be added here, in Controllers and
        // in the two switches below.
        const auto* fullscreen = dynamic_cast<const IFullscreenAdController*>(&GetAdUnitController(unit));
        if (fullscreen && fullscreen->IsCurrentlyDisplayingFullscreenAd())
            return true;
    }
    return false;
}

bool CrossPromoService::IsAppOffline() const {
    return NetworkHandler::Offline();
}

Task<std::string> CrossPromoService::GetAdvertisingId() {
    const auto service = Core::GetService<AdvertisingId::IAdvertisingIdService>();
    if (!service) {
        Log::Info("[CP] Advertisement service was not available.");
        co_return cachedAdvertisingId;
    }
    const AdvertisingId::AdvertisingIdInfo info = co_await service->GetAdvertisingIdInfoAsync();
    // Only a complete answer replaces the cached id. If the id is unsupported, empty or comes with
    // an error, the caller gets what was cached before, as it does when the service is missing.
    if (info.IsSupported && info.ErrorMessage.empty() && !info.Id.empty())
        cachedAdvertisingId = info.Id;
    co_return cachedAdvertisingId;
}

Task<std::shared_ptr<SelectorData>> CrossPromoService::GetPatternSelectorDataAsync(AdUnit adUnit,
                                                                                   base::CancellationToken token,
                                                                                   std::optional<double> timeout) {
    const AdUnitConfiguration* configuration = GetAdUnitConfiguration(adUnit);
    return GetPatternSelectorDataAsync(adUnit, configuration ? configuration->defaultPlacementIdentifier : "",
                                       std::move(token), timeout);
}

Task<std::shared_ptr<SelectorData>> CrossPromoService::GetPatternSelectorDataAsync(AdUnit adUnit, std::string queueName,
                                                                                   base::CancellationToken token,
                                                                                   std::optional<double> timeout) {
    if (!waterfallsSource) {
        Log::Error("[CP] Waterfall source is not initialized.");
        co_return nullptr;
    }
    // The local pointer keeps the source alive while its answer is awaited, even if the member is
    // replaced meanwhile.
    const std::shared_ptr<IWaterfallsSource> source = waterfallsSource;
    const auto waited = source->GetPatternSelectorDataAsync(adUnit, queueName, token, timeout);
    auto data = co_await waited;
    if (!data)
        Log::WarningFormat("[CP] Waterfall source returned null selector data for ad unit {0} and queue {1}.",
                           base::NameOf(adUnit), queueName);
    co_return data;
}

bool CrossPromoService::CanShowAd(const AdFilterArgs& args) {
    return !adFilter || adFilter->IsTargetAppNotInstalled(args);
}

bool CrossPromoService::CanShowAd(const AdData& ad) {
    // Such an ad bypasses the filter, so it may promote an app that is already installed.
    if (ad.ignoreWhitelist)
        return true;
    AdFilterArgs args;
    // The ad's single identifier fills both fields, bundleId and numericId.
    args.bundleId = ad.internalIdentifier;
    args.numericId = ad.internalIdentifier;
    args.name = ad.name;
    return CanShowAd(args);
}

Task<bool> CrossPromoService::ExecuteClickAsync(AdUnit adUnit, AdInfoPtr info) {
    // A copy, because Deinitialize may clear clickTargets while a target is awaited. It also keeps
    // the targets alive until the loop ends.
    const auto targets = clickTargets;
    for (const auto& target : targets) {
        try {
            // Every target gets its own clone, so whatever one changes before it gives up does not
            // reach the next.
            const Task<bool> clicked = target->ExecuteClick(adUnit, info->Clone());
            if (co_await clicked)
                co_return true;
        } catch (...) {
            // A target that throws counts like one that returned false, and the next in priority
            // gets its turn. A lost connection in HandleRedirectClickEvent ends up here.
            Log::WarningFormat("[CP] Click aborted with error: {0}", std::current_exception());
        }
    }
    co_return false;
}

Task<bool> CrossPromoService::ExecuteClickAsync(AdUnit adUnit, AdInfoPtr adInfo, std::string appId,
                                                std::vector<std::string> eventEndpoints) {
    const auto targets = clickTargets;
    for (const auto& target : targets) {
        try {
            ITrackingEvents* tracking = adInfo->TrackingEvents();
            // Processed afresh for each target from the unchanged eventEndpoints, because the
            // result is moved into the call. An ad without tracking events passes the addresses on
            // as they came.
            std::vector<std::string> processed = tracking ? tracking->ProcessUrls(eventEndpoints) : eventEndpoints;
            const Task<bool> clicked = target->ExecuteClick(adUnit, adInfo->Clone(), appId, std::move(processed));
            if (co_await clicked)
                co_return true;
        } catch (...) {
            Log::WarningFormat("[CP] Click aborted with error: {0}", std::current_exception());
        }
    }
    co_return false;
}

Task<> CrossPromoService::ExecuteImpression(AdUnit adUnit, AdInfoPtr info, bool doAdvanceQueue) {
    // One try spans the whole loop, so an error in one target also ends the turn of those after
    // it. The caller does not see the error, only the log does.
    try {
        // The queue moves on before the targets are awaited, so a slow or failing report cannot
        // hold up the rotation.
        if (doAdvanceQueue)
            GetAdUnitController(adUnit).AdvanceQueue(info->PlacementIdentifier());
        const auto targets = impressionTargets;
        for (const auto& target : targets) {
            const Task<bool> reported = target->ExecuteImpression(adUnit, info);
            if (co_await reported)
                break;
        }
    } catch (...) {
        Log::WarningFormat("[cp] Error when processing impression: {0}.", std::current_exception());
    }
}

Task<> CrossPromoService::ExecuteImpression(AdInfoPtr adInfo, std::vector<std::string> impressionEndpoints,
                                            bool processUrls) {
    const auto targets = impressionTargets;
    for (const auto& target : targets) {
        // Here the try is inside the loop: a target that throws is logged and the next one is
        // still asked.
        try {
            const Task<bool> reported = target->ExecuteImpression(adInfo, impressionEndpoints, processUrls);
            if (co_await reported)
                co_return;
        } catch (...) {
            Log::WarningFormat("[CP] Error when processing impression: {0}.", std::current_exception());
        }
    }
}

// The switch has no default, so a number cast to AdUnit that matches no unit reaches the throw at
// the end.
IAdUnitController& CrossPromoService::GetAdUnitController(AdUnit adUnit) const {
    switch (adUnit) {
    case AdUnit::EmbeddedSquare:
        return *embeddedSquareController;
    case AdUnit::Banner:
        return *bannerController;
    case AdUnit::Interstitial:
        return *interstitialController;
    case AdUnit::Rewarded:
        return *rewardedController;
    case AdUnit::MoreGames:
        return *moreGamesController;
    case AdUnit::InteractiveIcon:
        return *interactiveIconsController;
    }
    throw base::ArgumentError(fmt::format("Specified argument was out of the range of valid values. (Parameter "
                                          "'adUnit') Actual value was {}.",
                                          int(adUnit)));
}

// The pointer leads into configNode, so it must not be kept past Deinitialize, which lets go of
// the node.
const AdUnitConfiguration* CrossPromoService::GetAdUnitConfiguration(AdUnit adUnit) const {
    // Called for its exception alone: an invalid unit throws even without configuration, instead
    // of passing for a unit that merely has no settings.
    GetAdUnitController(adUnit);
    if (!configNode)
        return nullptr;
    switch (adUnit) {
    case AdUnit::EmbeddedSquare:
        return &configNode->embeddedSquareConfiguration;
    case AdUnit::Banner:
        return &configNode->bannerConfiguration;
    case AdUnit::Interstitial:
        return &configNode->interstitialConfiguration;
    case AdUnit::Rewarded:
        return &configNode->rewardedConfiguration;
    case AdUnit::MoreGames:
        return &configNode->moreGamesConfiguration;
    case AdUnit::InteractiveIcon:
        return &configNode->interactiveIconsConfiguration;
    }
    return nullptr;
}

} // namespace Halvern::CrossPromo
