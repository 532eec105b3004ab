#pragma once

#include "base/Cancellation.h"
#include "sdk/crosspromo/IAd.h"

// Where the service, the queue source, the controllers, the targets and the filter meet.
namespace Halvern::CrossPromo {

/// One per ad unit, owned by the service.
class IAdUnitController {
public:
    virtual ~IAdUnitController() = default;
    /// Whether it has received queue data.
    virtual bool IsAvailable() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    /// A new ad for the next ready queued app, or none.
    virtual std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) = 0;
    virtual void SetWaterfallsData(const std::vector<WaterfallEntry>& entries) = 0;
    virtual bool IsAdAvailableForPlacement(const std::string& placement) = 0;
    virtual void AdvanceQueue(const std::string& placement) = 0;
};

class IFullscreenAdController {
public:
    virtual ~IFullscreenAdController() = default;
    virtual bool IsCurrentlyDisplayingFullscreenAd() const = 0;
};

class IClickTarget;

class IMoreGamesController {
public:
    virtual ~IMoreGamesController() = default;
    virtual void SetMoreGamesData(const std::string& contentUrl, const OrderedMap<std::string, AdInfoPtr>& adInfos) = 0;
    virtual void SetClickTarget(std::shared_ptr<IClickTarget> clickTarget) = 0;
};

/// An attribution signature of an Apple store promotion.
class IAdSignature {
public:
    virtual ~IAdSignature() = default;
    virtual std::string Signature() const = 0;
    virtual std::string Nonce() const = 0;
    virtual std::int64_t Timestamp() const = 0;
    virtual std::uint16_t CampaignId() const = 0;
    virtual std::string PromotedAppId() const = 0;
    virtual std::string PromotingAppId() const = 0;
};

/// Where the queues of promoted apps come from. It hands each queue to the controller of its unit.
class IWaterfallsSource {
public:
    using ControllerLookup = std::function<IAdUnitController*(AdUnit)>;

    virtual ~IWaterfallsSource() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(ControllerLookup getAdController) = 0;
    virtual void PrepareQueueByName(const std::string& queueName, bool cache) = 0;
    virtual void Deinitialize() = 0;
    virtual Task<std::shared_ptr<IAdSignature>> GetSkAdNetworkSignatureAsync(std::string promotedAppId, AdUnit adUnit,
                                                                             std::uint16_t fidelityType) = 0;
    /// None when the queue never answered within the time-out (30 seconds when none is given).
    virtual Task<std::shared_ptr<SelectorData>> GetPatternSelectorDataAsync(AdUnit adUnit, std::string queueName,
                                                                            base::CancellationToken token,
                                                                            std::optional<double> timeoutSeconds) = 0;
};

class IMoreGamesWaterfallSource {
public:
    virtual ~IMoreGamesWaterfallSource() = default;
    virtual void AttachMoreGamesController(std::shared_ptr<IMoreGamesController> controller) = 0;
};

/// Takes the player to the promoted app after a click, on one platform.
class IClickTarget {
public:
    virtual ~IClickTarget() = default;
    virtual int Priority() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    /// True when the click was handled.
    virtual Task<bool> ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo) = 0;
    /// One app of a split creative, with its own tracking addresses.
    virtual Task<bool> ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo, std::string appId,
                                    std::vector<std::string> trackingEndpoints) = 0;
};

/// Reports that an ad was seen.
class IImpressionTarget {
public:
    virtual ~IImpressionTarget() = default;
    virtual int Priority() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    /// True when at least one tracking address was delivered.
    virtual Task<bool> ExecuteImpression(AdUnit adUnit, AdInfoPtr adInfo) = 0;
    virtual Task<bool> ExecuteImpression(AdInfoPtr adInfo, std::vector<std::string> impressionEndpoints) = 0;
    virtual Task<bool> ExecuteImpression(AdInfoPtr adInfo, std::vector<std::string> impressionEndpoints,
                                         bool processUrls) = 0;
};

/// Fills the macros of tracking addresses and appends the tracking parameters.
class ITrackingEvents {
public:
    virtual ~ITrackingEvents() = default;
    virtual std::vector<std::string> ProcessUrls(const std::vector<std::string>& urls) const = 0;
    virtual void AddParameter(const std::string& key, NullableText value) = 0;
    virtual std::vector<std::string> Clicks() const = 0;
    virtual std::vector<std::string> Impressions() const = 0;
};

class IAdFilterArgs {
public:
    virtual ~IAdFilterArgs() = default;
    virtual std::string BundleId() const = 0;
    virtual std::string NumericId() const = 0;
};

/// Tells which promoted apps are already on the device.
class IAdFilter {
public:
    virtual ~IAdFilter() = default;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual bool CanShowAd(const IAdFilterArgs& args) = 0;
    virtual NullableText GetIosSchema(const IAdFilterArgs& args) = 0;
    /// True when the app is missing, so that its ad may be shown.
    virtual bool IsTargetAppNotInstalled(const IAdFilterArgs& args) = 0;
    virtual void AddToFilter(const IAdFilterArgs& args) = 0;
};

/// The promoted app that a filter is asked about. Equal when both ids are.
struct AdFilterArgs : IAdFilterArgs {
    static void Describe(base::TypeBuilder<AdFilterArgs>& type);

    std::string BundleId() const override { return bundleId; }
    std::string NumericId() const override { return numericId; }
    bool operator==(const AdFilterArgs& other) const {
        return bundleId == other.bundleId && numericId == other.numericId;
    }

    std::string bundleId;
    std::string numericId;
    std::string advertisingIdentifier;
    std::string idfv;
    std::string name;
};

} // namespace Halvern::CrossPromo
