/*
 * Carries out a click on an ad. ExecuteClick lets the base class act first, follows the tracking
 * redirects through FollowAll, and hands either the store address they reached or the ad's own
 * details to AndroidStore. AndroidStore's OpenStore methods then use the Java class on a phone,
 * open the address through the device in the editor, and only warn elsewhere. Exceptions stop at
 * ExecuteClick, which logs them and yields false.
 */
#include "sdk/crosspromo/android/ClickTargetAndroid.h"

#include "engine/http/Http.h"
#include "platform/Device.h"
#include "platform/bridge/Bridge.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/utility/Platform.h"
#include "sdk/crosspromo/Link.h"

namespace Halvern::CrossPromo::Android {
namespace {

enum class Where { Android, Editor, Elsewhere };

Where Running() {
    // The editor is tested first, so it wins even when the current platform reads as Android.
    if (platform::Device::Current().runKind == platform::RunKind::Editor)
        return Where::Editor;
    return Platform::Current() == Platform::Android ? Where::Android : Where::Elsewhere;
}

void WarnNotSupported() {
    Log::WarningFormat("[CP] On Android platform native store would be opened. Not supported here. Platform: {0}",
                       Platform::CurrentPlatformName());
}

} // namespace

// A redirect's target is opened as an intent, so only the store's own web pages may end the chain: not another scheme,
// another host, or the store's name hidden in a path, a query or a user name.
bool ClickTargetAndroid::MatchStoreUrl(const std::string& url) const {
    const std::optional<Link> link = Link::Parse(url);
    // The slash in the prefix matters: "/store/apps" matches, while "/storefront" does not. The
    // host must be equal as a whole, so a longer authority that merely contains it fails.
    return link && link->IsWeb() && link->authority == AndroidStore::GooglePlayHost &&
           (link->path == "/store" || link->path.starts_with("/store/"));
}

// Takes the list by value because the coroutine suspends inside the loop and must own the strings
// it walks. The urls are followed one after another, and the loop goes on after a store is found,
// so that the remaining clicks are still tracked. The first non-empty result wins; null means that
// no redirect led to a store.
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
        // An ad that was already clicked skips the tracking urls, so store stays null and the
        // choice below starts from the ad's own StoreUrl.
        if (!adInfo->AlreadyClicked()) {
            const Task<NullableText> followed = FollowAll(adInfo->Clicks());
            store = co_await followed;
        }
        // The order is the priority: the address reached by redirects, then the ad's own url if
        // MayOpen accepts it, then the store page of an app that is not installed, and last the
        // installed app itself.
        if (store)
            AndroidStore::OpenStore(adInfo->VendorBundleId(), *store, false);
        else if (const std::string url = adInfo->StoreUrl(); MayOpen(url))
            platform::Device::Current().OpenUrl(url);
        else if (!adInfo->IsInstalled())
            AndroidStore::OpenStore(*adInfo);
        else
            AndroidStore::OpenAppDirectly(adInfo->BundleId());
        // True means that nothing threw. It does not prove that a store opened, since OpenStore
        // merely logs a warning on other platforms.
        co_return true;
    } catch (...) {
        Log::ErrorFormat("[CP] Could not execute target on Android due to exception: {0}", std::current_exception());
    }
    co_return false;
}

// Here the caller chooses the app and the endpoints: they are followed without asking
// AlreadyClicked, and the fallback page is built from appId, not from the ad's bundle id.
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

// Mind the overloads: this one takes the app first and the store second, while the deeplink one
// starts with the store. The type of the third argument selects between them, and a bare string
// literal there converts to bool before std::string, so pass a real std::string.
void AndroidStore::OpenStore(const std::string& bundleId, const std::string& vendorBundleId,
                             const std::string& utmSource) {
    Log::InfoFormat("[CP] Opening using store details {0}", bundleId);
    switch (Running()) {
    case Where::Android:
        // GetStoreLink runs before the Java call, so an unknown store throws and nothing is
        // opened.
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

// The package and the source come from the promotion server: escaped, neither can add to the link. A real package
// name is made of letters, digits, dots and underscores, which stay as they are.
std::string AndroidStore::GetStoreLink(const std::string& rawBundleId, const std::string& vendorBundleId,
                                       const std::string& utmSource) {
    const std::string bundleId = engine::Http::EscapeData(rawBundleId);
    // An empty source leaves the parameter out altogether. For Google Play, package com.a.b with
    // source promo ends in "id=com.a.b&utm_source=promo".
    const std::string suffix = utmSource.empty() ? "" : "&utm_source=" + engine::Http::EscapeData(utmSource);
    if (vendorBundleId == "com.amazon.venezia")
        return fmt::format("https://{}/gp/mas/dl/android?p={}{}", AmazonHost, bundleId, suffix);
    if (vendorBundleId == "com.android.vending")
        return fmt::format("https://{}/store/apps/details?id={}{}", GooglePlayHost, bundleId, suffix);
    if (vendorBundleId == "com.sec.android.app.samsungapps")
        return "samsungapps://ProductDetail/" + bundleId + suffix;
    throw base::ArgumentError("Store no supported! Vendor bundle id: " + vendorBundleId + ".");
}

} // namespace Halvern::CrossPromo::Android
