#pragma once

// The publisher's cross-promotion plug-in on the phone, reached through the Bridge by these names. Its web views show
// the downloaded pages of banners, interstitials, rewarded ads and the more-games page; its store opener takes the
// player to a promoted app. Both sides of the bridge use these names, so that they cannot drift apart.
namespace platform::crosspromotion {

/// Static methods: Initialize(), SetAdEventListener(listener), ShowBanner(adId, hostFile, contents), HideBanner(),
/// UnloadBanner(). One banner is on screen at a time; showing another reports "override", then "unloaded", to the one
/// it replaces.
constexpr char WebViewBanner[] = "com.quenmark.crosspromotion.WebViewBanner";
/// Static methods: ShowInterstitial(adId, hostFile, contents), SetAdEventListener(listener).
constexpr char WebViewInterstitial[] = "com.quenmark.crosspromotion.WebViewInterstitial";
/// Static methods: ShowRewarded(adId, hostFile, contents), SetAdEventListener(listener).
constexpr char WebViewRewarded[] = "com.quenmark.crosspromotion.WebViewRewarded";
/// Static methods: ShowMoreGames(adId, hostFile, contents), SetAdEventListener(listener).
constexpr char WebViewMoreGames[] = "com.quenmark.crosspromotion.WebViewMoreGames";
/// Static methods: Open(storePackage, storeLink), OpenDeeplinkWithIntent(storePackage, link, overlay, ownPackage),
/// OpenAppDirectly(package).
constexpr char Store[] = "com.quenmark.crosspromotion.Store";

/// The listener's one method, with the ad id, the event id and the event's data, all texts. The plug-in calls it
/// after the show call has returned, never inside it, because the full-screen formats hand over their listener only
/// after that call.
constexpr char OnAdEventReceived[] = "OnAdEventReceived";

/// `contents`, the third argument of each show call, is a JSON object from texts of the page to the texts that take
/// their places, word for word.
namespace events {
constexpr char Shown[] = "shown";           ///< "True" once on screen, "False" when the page could not be shown.
constexpr char Click[] = "click";           ///< "click", or the JSON of the app tapped on a page of several.
constexpr char Impression[] = "impression"; ///< The JSON of the apps that a page of several shows.
constexpr char Hidden[] = "hidden";         ///< Closed. A rewarded ad's data says whether the reward was earned.
constexpr char Override[] = "override";     ///< Another banner took this one's place.
constexpr char Unloaded[] = "unloaded";     ///< The banner's view is gone.
} // namespace events

} // namespace platform::crosspromotion
