/*
 * Sends analytics events for ad displays, fills and failures, passes ad clicks to the social and
 * attribution services, and turns the install's conversion data into user properties. Two sets of
 * click flags, rebuilt by each SetConfiguration, decide who hears of a click. The media source is
 * also written to the preferences, where the revenue filters of AdImpressionTracking read it.
 */
#include "sdk/revenue/BasicAnalyticsTracking.h"

#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "platform/Device.h"
#include "sdk/core/logging/Log.h"

#include <cmath>

namespace Halvern::BusinessLogic {
namespace {

// Length of the screen's diagonal; a screen of exactly this size is a tablet.
constexpr double SmallestTabletInches = 7;

// Missing and JSON null both give no value. Anything that is not text is written out as JSON, so
// the number 42 becomes "42".
NullableText TextOf(const Attribution::ConversionValues& data, const std::string& key) {
    const base::Json* value = data.Find(key);
    if (!value || value->IsNull())
        return {};
    return value->IsText() ? value->AsText() : value->Dump();
}

} // namespace

BasicAnalyticsTracking::BasicAnalyticsTracking(const BusinessLogicConfigNode& node) : node(node) {
    if (audiences.analytics && !IsTablet()) {
        audiences.analytics->LogEventOnce("no_tablet");
        history.AddToHistory("firebase: no_tablet");
    }
    // Empty settings make the node's own flags apply until remote ones arrive.
    SetConfiguration({});
}

bool BasicAnalyticsTracking::IsTablet() {
    const platform::Device& device = platform::Device::Current();
    // Unknown metrics make no tablet, as a failed lookup does.
    if (!(device.xdpi > 0 && device.ydpi > 0))
        return false;
    const double width = float(engine::Application::ScreenWidth()) / device.xdpi;
    const double height = float(engine::Application::ScreenHeight()) / device.ydpi;
    // Pythagoras on the sides in inches: 1200 x 1920 pixels at 320 dpi is 3.75 x 6, a diagonal of
    // about 7.08 and so a tablet. At 1080 x 1920 it is about 6.88 and not one.
    return std::sqrt(width * width + height * height) >= SmallestTabletInches;
}

void BasicAnalyticsTracking::SetConfiguration(const RemoteSettings& given) {
    // With the import switched off, the given settings are swapped for empty ones, so the node's
    // flags, passed below as defaults, decide. Each call starts again from the node, so a flag
    // that was on remotely can go off again.
    const RemoteSettings remote = node.importFirebaseConfig ? given : RemoteSettings{};
    mediationClicks = {remote.Flag("MEDIATION_CLICK_FB", node.facebookMediationClickedEvents),
                       remote.Flag("MEDIATION_CLICK_MMP", node.mmpMediationClickedEvents)};
    crossPromotionClicks = {remote.Flag("CP_CLICK_FB", node.facebookCrossPromotionClickedEvents),
                            remote.Flag("CP_CLICK_MMP", node.mmpCrossPromotionClickedEvents)};
}

void BasicAnalyticsTracking::TrackAdDisplay(const std::string& adType, const std::string& placement) {
    if (!audiences.analytics)
        return;
    LogEvent("ad", {{"ad_type", adType}, {"ad_location", placement}});
    // A rewarded ad sends two events, "ad" and "ad_video", but leaves one history line.
    if (adType == "rewarded")
        LogEvent("ad_video", {{"ad_location", placement}});
    history.AddToHistory("ad: " + adType + " - " + placement);
}

void BasicAnalyticsTracking::TrackAdFill(const std::string& adType) {
    if (!audiences.analytics) {
        // Unlike display and failure, a fill leaves a trace in the history when there is no
        // analytics service.
        history.AddToHistory("No firebase service.");
        return;
    }
    LogEvent("ad_fill", {{"ad_type", adType}});
    history.AddToHistory("ad_fill: " + adType);
}

void BasicAnalyticsTracking::TrackAdFail(const std::string& adType, const std::string& placement) {
    if (!audiences.analytics)
        return;
    LogEvent("ad_fail", {{"ad_type", adType}, {"ad_location", placement}});
    history.AddToHistory("ad_fail: " + adType + " - " + placement);
}

void BasicAnalyticsTracking::TrackAdClick(bool isCrossPromotion) {
    struct Click {
        const char* name;
        // Refers to the tracker's own flags rather than a copy, which is fine for a value that
        // lives only during this call.
        const ClickAudiences& wanted;
        const char* socialLine;
        const char* mmpLine;
    };
    const Click click =
        isCrossPromotion
            ? Click{"cp_click", crossPromotionClicks, "facebook: cp_click", "mmp: cp_click"}
            : Click{"mediation_click", mediationClicks, "facebook: mediation_click", "mmp: mediation_click"};
    // ToSocial checks the service itself; the check here keeps the history from listing a click
    // that was not sent.
    if (click.wanted.facebook && audiences.social) {
        audiences.ToSocial(click.name);
        history.AddToHistory(click.socialLine);
    }
    if (click.wanted.mmp && audiences.attribution) {
        audiences.ToAttribution(click.name);
        history.AddToHistory(click.mmpLine);
    }
}

void BasicAnalyticsTracking::ConversionDataReceived(const Attribution::ConversionValues& data) {
    try {
        if (const base::Json* status = data.Find("af_status"); status && !status->IsNull()) {
            // Only "Non-organic" with a media source yields that source. "Organic", or
            // "Non-organic" without a source, ends as "organic". Without a status, the property
            // and the stored source stay as they were, yet campaign and creative are still read.
            const NullableText paid = status->AsText() == "Non-organic" ? TextOf(data, "media_source") : std::nullopt;
            const std::string source = paid.value_or("organic");
            SetUserProperty("ad_network", source);
            // Stored even when analytics is absent, since the revenue filters depend on it.
            engine::Preferences::SetString(AdSourcePrefsKey, source);
        }
        if (const NullableText campaign = TextOf(data, "campaign"))
            SetUserProperty("campaign", *campaign);
        if (const NullableText creative = TextOf(data, "af_ad"))
            SetUserProperty("creative", *creative);
    } catch (const base::Error& error) {
        // An error ends the reading at that point; properties set before it remain.
        Log::WarningFormat("AppsFlyerProvider :: onConversionDataSuccess :: {0}", error.what());
    }
}

void BasicAnalyticsTracking::ConversionDataFail(const std::string& error) {
    Log::WarningFormat(
        "BasicAnalyticsTracking :: ConversionDataFail :: Fail to received conversion data with error => {0}", error);
    // Only the user property changes. A source stored by an earlier success stays in the
    // preferences and goes on deciding the revenue filters.
    SetUserProperty("ad_network", "unknown");
}

void BasicAnalyticsTracking::LogEvent(const std::string& name, const Firebase::Parameters& parameters) {
    if (audiences.analytics)
        audiences.analytics->LogEvent(name, parameters);
}

void BasicAnalyticsTracking::SetUserProperty(const std::string& name, const std::string& value) {
    if (audiences.analytics)
        audiences.analytics->SetUserPropertyString(name, value);
}

} // namespace Halvern::BusinessLogic
