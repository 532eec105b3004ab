#pragma once

#include "sdk/crosspromo/Records.h"

#include <set>

namespace Halvern::CrossPromo {

class ITrackingEvents;

/// What the targets know of a displayed ad.
class IAdInfo {
public:
    virtual ~IAdInfo() = default;
    /// A copy of its own, for a target to mark.
    virtual std::shared_ptr<IAdInfo> Clone() const = 0;

    /// The app ids already clicked in a split creative.
    virtual const std::set<std::string>& AlreadyClickedSplit() const = 0;
    virtual bool IsInstalled() const = 0;
    virtual void SetIsInstalled(bool value) = 0;
    virtual std::string WebUrl() const = 0;
    virtual std::string StoreUrl() const = 0;
    /// The click tracking addresses with their macros and parameters filled in.
    virtual std::vector<std::string> Clicks() const = 0;
    virtual std::vector<std::string> Impressions() const = 0;
    virtual bool AlreadyClicked() const = 0;
    virtual void SetAlreadyClicked(bool value) = 0;
    /// None when no builder exists.
    virtual ITrackingEvents* TrackingEvents() const = 0;
    virtual std::string PlacementIdentifier() const = 0;
    virtual std::string AppStoreId() const = 0;
    virtual NullableText SchemaUri() const = 0;
    virtual void SetSchemaUri(NullableText value) = 0;
    virtual bool AlreadyImpressed() const = 0;
    virtual void SetAlreadyImpressed(bool value) = 0;
    virtual std::string PromotedAppId() const = 0;
    virtual std::string BundleId() const = 0;
    virtual std::string VendorBundleId() const = 0;
    virtual std::string UtmSource() const = 0;
    virtual std::string AppStoreProductPageId() const = 0;
};
using AdInfoPtr = std::shared_ptr<IAdInfo>;

/// Given when an ad class is registered: the unit whose ads it shows.
struct AdUnitAttribute {
    AdUnit unit;
};

/// One promotion that can be shown. Its events carry nothing.
class IAd {
public:
    virtual ~IAd() = default;

    Event<> Shown, Hidden, ShowFailed, Clicked;

    virtual const IAdInfo& DisplayedAdInfo() const = 0;
    virtual void Show() = 0;
    virtual void Click() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual void Impress() = 0;
    /// An extra parameter for every later tracking address of this ad.
    virtual void AddTrackingParam(const std::string& key, const std::string& value) = 0;
};

/// A creative that shows several apps, each with its own tracking addresses.
class ISplitAd {
public:
    virtual ~ISplitAd() = default;
    virtual void Click(const std::string& appId, const std::vector<std::string>& clickEndpoints) = 0;
    virtual void Impress(const std::string& appId, const std::vector<std::string>& impressionEndpoints) = 0;
};

/// A promotion that pays a reward once watched.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    /// Whether the viewer earned the reward. Known when the ad closes, before its Hidden is raised.
    virtual bool GrantReward() const = 0;
};

} // namespace Halvern::CrossPromo
