#include "sdk/crosspromo/android/ClickTargetAndroid.h"

#include "platform/Device.h"
#include "platform/bridge/Bridge.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/utility/Platform.h"

namespace Halvern::CrossPromo::Android {
namespace {

enum class Where { Android, Editor, Elsewhere };

Where Running() {
    if (platform::Device::Current().runKind == platform::RunKind::Editor)
        return Where::Editor;
    return Platform::Current() == Platform::Android ? Where::Android : Where::Elsewhere;
}

void WarnNotSupported() {
    Log::WarningFormat("[CP] On Android platform native store would be opened. Not supported here. Platform: {0}",
                       Platform::CurrentPlatformName());
}

} // namespace

bool ClickTargetAndroid::MatchStoreUrl(const std::string& url) const {
    return url.find(std::string(AndroidStore::GooglePlayHost) + "/store") != std::string::npos;
}

Task<NullableText> ClickTargetAndroid::FollowAll(std::vector<std::string> urls) {
    NullableText store;
    for (const std::string& url : urls) {
        const Task<NullableText> followed = HandleRedirectClickEvent(url);
        NullableText reached = co_await followed;
        if (!store && reached && !reached->empty())
            store = std::move(reached);
    }
    co_return store;
}

Task<bool> ClickTargetAndroid::ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo) {
    try {
        ClickTarget::ExecuteClick(adUnit, adInfo);
        NullableText store;
        if (!adInfo->AlreadyClicked()) {
            const Task<NullableText> followed = FollowAll(adInfo->Clicks());
            store = co_await followed;
        }
        if (store)
            AndroidStore::OpenStore(adInfo->VendorBundleId(), *store, false);
        else if (const std::string url = adInfo->StoreUrl(); !url.empty())
            platform::Device::Current().OpenUrl(url);
        else if (!adInfo->IsInstalled())
            AndroidStore::OpenStore(*adInfo);
        else
            AndroidStore::OpenAppDirectly(adInfo->BundleId());
        co_return true;
    } catch (...) {
        Log::ErrorFormat("[CP] Could not execute target on Android due to exception: {0}", std::current_exception());
    }
    co_return false;
}

Task<bool> ClickTargetAndroid::ExecuteClick(AdUnit adUnit, AdInfoPtr adInfo, std::string appId,
                                            std::vector<std::string> trackingEndpoints) {
    try {
        ClickTarget::ExecuteClick(adUnit, adInfo, appId, trackingEndpoints);
        const Task<NullableText> followed = FollowAll(trackingEndpoints);
        const NullableText store = co_await followed;
        if (store)
            AndroidStore::OpenStore(adInfo->VendorBundleId(), *store, false);
        else
            AndroidStore::OpenStore(appId, adInfo->VendorBundleId(), adInfo->UtmSource());
        co_return true;
    } catch (...) {
        Log::ErrorFormat("[CP] Could not execute target on Android due to exception: {0}", std::current_exception());
    }
    co_return false;
}

void AndroidStore::OpenStore(const IAdInfo& adInfo) {
    OpenStore(adInfo.BundleId(), adInfo.VendorBundleId(), adInfo.UtmSource());
}

void AndroidStore::OpenStore(const std::string& bundleId, const std::string& vendorBundleId,
                             const std::string& utmSource) {
    Log::InfoFormat("[CP] Opening using store details {0}", bundleId);
    switch (Running()) {
    case Where::Android:
        platform::Bridge::Class(NativeClassName)
            ->Call("Open", vendorBundleId, GetStoreLink(bundleId, vendorBundleId, utmSource));
        return;
    case Where::Editor:
        platform::Device::Current().OpenUrl(GetStoreLink(bundleId, vendorBundleId, utmSource));
        return;
    case Where::Elsewhere:
        WarnNotSupported();
        return;
    }
}

void AndroidStore::OpenStore(const std::string& vendorBundleId, const std::string& deeplink, bool overlayMode) {
    Log::InfoFormat("[CP] Opening using deeplink {0}", deeplink);
    switch (Running()) {
    case Where::Android:
        platform::Bridge::Class(NativeClassName)
            ->Call("OpenDeeplinkWithIntent", vendorBundleId, deeplink, overlayMode,
                   platform::Device::Current().applicationId);
        return;
    case Where::Editor:
        platform::Device::Current().OpenUrl(deeplink);
        return;
    case Where::Elsewhere:
        WarnNotSupported();
        return;
    }
}

void AndroidStore::OpenAppDirectly(const std::string& bundleId) {
    platform::Bridge::Class(NativeClassName)->Call("OpenAppDirectly", bundleId);
}

std::string AndroidStore::GetStoreLink(const std::string& bundleId, const std::string& vendorBundleId,
                                       const std::string& utmSource) {
    const std::string suffix = utmSource.empty() ? "" : "&utm_source=" + utmSource;
    if (vendorBundleId == "com.amazon.venezia")
        return fmt::format("https://{}/gp/mas/dl/android?p={}{}", AmazonHost, bundleId, suffix);
    if (vendorBundleId == "com.android.vending")
        return fmt::format("https://{}/store/apps/details?id={}{}", GooglePlayHost, bundleId, suffix);
    if (vendorBundleId == "com.sec.android.app.samsungapps")
        return "samsungapps://ProductDetail/" + bundleId + suffix;
    throw base::ArgumentError("Store no supported! Vendor bundle id: " + vendorBundleId + ".");
}

} // namespace Halvern::CrossPromo::Android
