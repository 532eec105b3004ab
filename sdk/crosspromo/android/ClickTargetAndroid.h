#pragma once

#include "sdk/crosspromo/ClickTarget.h"

namespace Halvern::CrossPromo::Android {

/// Opens the store page, the deep link the tracking server answered with, or the installed app itself.
class ClickTargetAndroid : public ClickTarget {
public:
    int Priority() const override { return 100; }
    Task<bool> ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo) override;
    Task<bool> ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo, std::string appId,
                            std::vector<std::string> trackingEndpoints) override;
    bool MatchStoreUrl(const std::string& url) const override;

private:
    Task<NullableText> FollowAll(std::vector<std::string> urls);
};

/// The publisher's store opener on the phone.
class AndroidStore {
public:
    static constexpr char NativeClassName[] = "com.quenmark.crosspromotion.Store";
    static constexpr char GooglePlayHost[] = "play.google.com";
    static constexpr char AmazonHost[] = "www.amazon.com";

    static void OpenStore(const IAdInfo& adInfo);
    static void OpenStore(const std::string& bundleId, const std::string& vendorBundleId, const std::string& utmSource);
    static void OpenStore(const std::string& vendorBundleId, const std::string& deeplink, bool overlayMode);
    static void OpenAppDirectly(const std::string& bundleId);
    /// Throws ArgumentError for a store outside Google Play, Amazon and Samsung.
    static std::string GetStoreLink(const std::string& bundleId, const std::string& vendorBundleId,
                                    const std::string& utmSource);
};

} // namespace Halvern::CrossPromo::Android
