/*
 * Declares the record passed to click and impression targets: plain values that belong to one
 * copy, beside shared pointers to what the copies have in common. A record starts in FromAdData
 * and is cloned through the IAdInfo interface, so a target can mark its copy without knowing the
 * concrete class.
 */
#pragma once

#include "sdk/crosspromo/TrackingEvents.h"

namespace Halvern::CrossPromo {

/// One shown ad as the targets see it. Copies share the tracking builder, the split clicks and the queued ad, so a
/// target that marks its copy as clicked or installed changes that copy alone.
class DisplayedAdInfo : public IAdInfo {
public:
    static DisplayedAdInfo FromAdData(const AdDataPtr& adData, const std::string& placement);
    /// The first discovered builder, made for the ad; none when there is none.
    static std::shared_ptr<Halvern::CrossPromo::TrackingEvents>
    GetPlatformTrackingEventsInstance(const AdDataPtr& adData);

    // Copies member by member, so the type of a new field decides how it behaves: a plain value is
    // separate in each clone, a shared_ptr stays common to them.
    std::shared_ptr<IAdInfo> Clone() const override { return std::make_shared<DisplayedAdInfo>(*this); }
    std::string ToString() const;

    // Refers to the shared set itself, so an app id added through one copy shows up in the others.
    const std::set<std::string>& AlreadyClickedSplit() const override { return *alreadyClickedSplit; }
    bool IsInstalled() const override { return isInstalled; }
    void SetIsInstalled(bool value) override { isInstalled = value; }
    std::string WebUrl() const override { return webUrl; }
    std::string StoreUrl() const override { return storeUrl; }
    std::vector<std::string> Clicks() const override;
    std::vector<std::string> Impressions() const override;
    bool AlreadyClicked() const override { return alreadyClicked; }
    void SetAlreadyClicked(bool value) override { alreadyClicked = value; }
    // The record keeps ownership; the pointer must not be used after the last holder of the
    // builder is gone.
    ITrackingEvents* TrackingEvents() const override { return trackingEvents.get(); }
    std::string PlacementIdentifier() const override { return placementIdentifier; }
    std::string AppStoreId() const override { return appStoreId; }
    NullableText SchemaUri() const override { return schemaUri; }
    void SetSchemaUri(NullableText value) override { schemaUri = std::move(value); }
    bool AlreadyImpressed() const override { return alreadyImpressed; }
    void SetAlreadyImpressed(bool value) override { alreadyImpressed = value; }
    std::string PromotedAppId() const override { return promotedAppId; }
    std::string BundleId() const override { return bundleId; }
    std::string VendorBundleId() const override { return vendorBundleId; }
    std::string UtmSource() const override { return utmSource; }
    std::string AppStoreProductPageId() const override { return appStoreProductPageId; }

    std::string placementIdentifier;
    std::string creationId;
    std::string promotedAppId;
    std::string promotedAppName;
    // The addresses as the ad gave them, returned by Clicks only when trackingEvents is null. The
    // impression list below works the same way.
    std::vector<std::string> clickTrackingUrls;
    std::vector<std::string> impressionTrackingUrls;
    std::string promotedMediaType;
    std::string appStoreProductPageId;
    std::string alternativeClickUrl;
    std::string bundleId;
    std::string vendorBundleId;
    std::string appStoreId;
    bool useDefaultPage = false;
    std::string storeUrl;
    std::string webUrl;
    std::string utmSource;
    bool alreadyClicked = false;
    bool alreadyImpressed = false;
    // Must never be null, because the accessor and ToString dereference it unchecked. A new record
    // gets a fresh set, whereas a copy takes over the pointer.
    std::shared_ptr<std::set<std::string>> alreadyClickedSplit = std::make_shared<std::set<std::string>>();
    NullableText additionalAssetParams;
    NullableText schemaUri;
    bool isInstalled = false;
    bool isSplitAd = false;
    bool isMoreGames = false;

    // Written with its full namespace because the TrackingEvents() method hides the class name
    // within this class.
    std::shared_ptr<Halvern::CrossPromo::TrackingEvents> trackingEvents;
    AdDataPtr adData;
};

} // namespace Halvern::CrossPromo
