/*
 * Passes web-view calls on to static Java methods, with one plug-in class each for banner,
 * interstitial, rewarded and more-games, and reads the data of events that come back. The wrappers
 * keep no state of their own. Events arrive through the AndroidCallbackHandler proxy given to a
 * listener setter; their text can then be read with ReadBooleanText or a FromJson method.
 */
#include "sdk/crosspromo/webview/WebViewPlugin.h"

#include "base/text/Numbers.h"
#include "base/text/Text.h"
#include "base/types/TypeBuilder.h"
#include "platform/CrossPromotionPlugin.h"
#include "platform/bridge/Bridge.h"
#include "sdk/core/json/Json.h"

namespace Halvern::CrossPromo {
namespace {

namespace plugin = platform::crosspromotion;
using platform::Bridge;

// The class reference lives only for the call, and is let go also when the call throws.
template <class... Argument>
void CallStatic(const char* className, const char* method, Argument&&... arguments) {
    // The method is named by text, so compiling does not check that the name and arguments fit the
    // Java side.
    Bridge::Class(className)->Call(method, std::forward<Argument>(arguments)...);
}

template <class Record>
Record ReadObject(std::string_view data) {
    const std::string trimmed = base::Trim(data);
    // Text without outer braces is not parsed at all: an empty string or "[1]" leaves the tree
    // null and ends in FormatError. Spaces around the braces do no harm, as they are trimmed
    // first.
    const PropertyTreePtr tree =
        trimmed.starts_with('{') && trimmed.ends_with('}') ? Json::GetPropertyTreeFromJson(trimmed) : nullptr;
    // A list layout is refused too, since the records are read by field name.
    if (!tree || tree->HasSequentialLayout())
        throw base::FormatError("The event's data is no JSON object: " + std::string(data));
    return Json::DeserializeFromPropertyTree<Record>(tree);
}

} // namespace

// Makes the text form that the Show methods take as contentsJson.
std::string WebViewPlugin::ContentsJson(const ContentMap& contents) {
    return Json::SerializeToString(contents);
}

void WebViewPlugin::InitializeBanner() {
    CallStatic(plugin::WebViewBanner, "Initialize");
}

void WebViewPlugin::SetBannerListener(const AndroidCallbackHandler& listener) {
    // Only the Java proxy is handed over; its event method holds its own copy of the delegate.
    CallStatic(plugin::WebViewBanner, "SetAdEventListener", listener.Proxy());
}

void WebViewPlugin::ShowBanner(const std::string& adId, const std::string& hostFile, const std::string& contentsJson) {
    CallStatic(plugin::WebViewBanner, "ShowBanner", adId, hostFile, contentsJson);
}

void WebViewPlugin::HideBanner() {
    CallStatic(plugin::WebViewBanner, "HideBanner");
}

void WebViewPlugin::UnloadBanner() {
    CallStatic(plugin::WebViewBanner, "UnloadBanner");
}

void WebViewPlugin::ShowInterstitial(const std::string& adId, const std::string& hostFile,
                                     const std::string& contentsJson) {
    CallStatic(plugin::WebViewInterstitial, "ShowInterstitial", adId, hostFile, contentsJson);
}

void WebViewPlugin::SetInterstitialListener(const AndroidCallbackHandler& listener) {
    CallStatic(plugin::WebViewInterstitial, "SetAdEventListener", listener.Proxy());
}

void WebViewPlugin::ShowRewarded(const std::string& adId, const std::string& hostFile,
                                 const std::string& contentsJson) {
    CallStatic(plugin::WebViewRewarded, "ShowRewarded", adId, hostFile, contentsJson);
}

void WebViewPlugin::SetRewardedListener(const AndroidCallbackHandler& listener) {
    CallStatic(plugin::WebViewRewarded, "SetAdEventListener", listener.Proxy());
}

void WebViewPlugin::ShowMoreGames(const std::string& adId, const std::string& hostFile,
                                  const std::string& contentsJson) {
    CallStatic(plugin::WebViewMoreGames, "ShowMoreGames", adId, hostFile, contentsJson);
}

void WebViewPlugin::SetMoreGamesListener(const AndroidCallbackHandler& listener) {
    CallStatic(plugin::WebViewMoreGames, "SetAdEventListener", listener.Proxy());
}

bool ReadBooleanText(std::string_view data) {
    // Text that cannot be parsed counts as false instead of throwing, unlike in the FromJson
    // readers, so the caller cannot tell it from a real false.
    return base::ParseBool(data).value_or(false);
}

void WebEventData::Describe(base::TypeBuilder<WebEventData>& type) {
    type.Field("links", &WebEventData::links).Field("platformId", &WebEventData::platformId);
}

WebEventData WebEventData::FromJson(std::string_view data) {
    return ReadObject<WebEventData>(data);
}

void WebAppImpressEvent::Describe(base::TypeBuilder<WebAppImpressEvent>& type) {
    type.Field("data", &WebAppImpressEvent::data);
}

// Throws FormatError under the same conditions as WebEventData::FromJson, as both go through
// ReadObject.
WebAppImpressEvent WebAppImpressEvent::FromJson(std::string_view data) {
    return ReadObject<WebAppImpressEvent>(data);
}

} // namespace Halvern::CrossPromo
