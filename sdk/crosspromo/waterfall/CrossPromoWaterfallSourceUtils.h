#pragma once

#include "sdk/crosspromo/waterfall/ApiRecords.h"

namespace Halvern::CrossPromo::WaterfallSource {

/// What the queue client tells the server about the store and the units, and how it reads the reply.
class CrossPromoWaterfallSourceUtils {
public:
    static constexpr char AmazonAppStoreBundleId[] = "com.amazon.venezia";
    static constexpr char GooglePlayStoreBundleId[] = "com.android.vending";
    static constexpr char SamsungGalaxyStoreBundleId[] = "com.sec.android.app.samsungapps";
    static constexpr char AppleAppStoreBundleId[] = "com.apple.appstore";
    static constexpr char HuaweiStoreBundleId[] = "com.huawei.appmarket";
    static constexpr char XiaomiStoreBundleId[] = "com.xiaomi.market";

    /// "android", "amazon", "samsung" or "ios". A debug build may emulate another store.
    static std::string GetPlatformID();
    static std::vector<std::string> GetSupportedClickTargets();
    static std::string GetAdUnitTypeString(AdUnit adUnit);
    /// Null when the reply has no queue for the unit.
    static const CrossPromoQueue* GetQueueForAdUnit(const CrossPromoWaterfallResponse& response, AdUnit adUnit);
    static AssetPtr CreateFromQueueModel(const QueueAsset& asset);
    /// Ignoring letter case.
    static const QueueAsset* GetFromAssets(const std::vector<QueueAsset>& assets, const std::string& format);
    static std::string GetVendorBundleId();
};

} // namespace Halvern::CrossPromo::WaterfallSource
