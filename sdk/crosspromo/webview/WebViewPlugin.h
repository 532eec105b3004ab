#pragma once

#include "sdk/crosspromo/webview/AndroidCallbackHandler.h"

namespace Halvern::CrossPromo {

/// The texts of a creative's page and what the web view puts in their places, in the order they were added.
using ContentMap = OrderedMap<std::string, std::string>;

/// The calls into the web-view plug-in, one class of it for each format. A failing call throws platform::JavaError to
/// the caller. The plug-in answers through the listener with the ad id given to the show call.
class WebViewPlugin {
public:
    /// Compact JSON, as the show calls take it.
    static std::string ContentsJson(const ContentMap& contents);

    static void InitializeBanner();
    static void SetBannerListener(const AndroidCallbackHandler& listener);
    static void ShowBanner(const std::string& adId, const std::string& hostFile, const std::string& contentsJson);
    static void HideBanner();
    static void UnloadBanner();

    static void ShowInterstitial(const std::string& adId, const std::string& hostFile, const std::string& contentsJson);
    static void SetInterstitialListener(const AndroidCallbackHandler& listener);

    static void ShowRewarded(const std::string& adId, const std::string& hostFile, const std::string& contentsJson);
    static void SetRewardedListener(const AndroidCallbackHandler& listener);

    static void ShowMoreGames(const std::string& adId, const std::string& hostFile, const std::string& contentsJson);
    static void SetMoreGamesListener(const AndroidCallbackHandler& listener);
};

/// Boolean text as the plug-in sends it: true only for the word true in any case, with white space around it.
/// Anything else, "1" and the empty text too, is false.
bool ReadBooleanText(std::string_view data);

/// One promoted app of a page that shows several: its id and its own tracking addresses. The data of such a click.
struct WebEventData {
    static void Describe(base::TypeBuilder<WebEventData>& type);
    /// Members that are missing stay empty. Throws base::Error when the text is no JSON object.
    static WebEventData FromJson(std::string_view data);

    std::vector<std::string> links;
    std::string platformId;
};

/// The apps that a page of several has shown, the data of its impression event.
struct WebAppImpressEvent {
    static void Describe(base::TypeBuilder<WebAppImpressEvent>& type);
    /// Throws base::Error when the text is no JSON object.
    static WebAppImpressEvent FromJson(std::string_view data);

    std::vector<WebEventData> data;
};

} // namespace Halvern::CrossPromo
