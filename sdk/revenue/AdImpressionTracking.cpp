/*
 * Adds the revenue of each ad impression to a lifetime total, sends events for the amounts that
 * the total crosses, and then reports the impression itself. TrackAdImpression moves the work to
 * the main thread, where AddRevenue runs the three threshold calculators and the dynamic event
 * before Report runs. SetConfiguration sets the source filters, the dynamic flags and the dynamic
 * amount that those steps read.
 */
#include "sdk/revenue/AdImpressionTracking.h"

#include "base/text/Numbers.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/frame/ThreadUtility.h"
#include "sdk/core/logging/Log.h"

#include <algorithm>

namespace Halvern::BusinessLogic {
namespace {

using Advertisements::AdImpressionInfo, Attribution::AdRevenueMediation;

// The dot is replaced to keep the event name to letters, digits and underscores: 0.3 gives
// "ad_revenue_over_0_3".
std::string OverEventName(float threshold) {
    return "ad_revenue_over_" + base::ReplaceAll(base::ToText(threshold), ".", "_");
}

} // namespace

// The source is read anew on each call, so one that BasicAnalyticsTracking stores later in the run
// counts from then on. Until one is stored, the install counts as "unknown".
bool AdImpressionTracking::SourceFilter::AllowsThisInstall(const char* logName) const {
    const std::string source = engine::Preferences::GetString(AdSourcePrefsKey, "unknown");
    // The blacklist wins over the whitelist. With "a" in both, source "a" is refused; with only
    // "a" whitelisted, "unknown" is refused too.
    const bool allowed =
        !std::ranges::count(blacklist, source) && (whitelist.empty() || std::ranges::count(whitelist, source));
    Log::InfoFormat("AdImpressionTracking :: {0} :: source=>{1} :: isWhitelisted=>{2}", logName, source, allowed);
    return allowed;
}

AdImpressionTracking::AdImpressionTracking(BusinessLogicConfigNode& node) : node(node) {}

void AdImpressionTracking::TrackAdImpression(const AdImpressionInfo& impression) {
    // The impression is captured by value, because the caller's object may be gone by the time the
    // main thread runs this.
    const auto track = [this, impression] {
        AddRevenue(impression.Revenue);
        Report(impression);
    };
    ThreadUtility::ExecuteOnMainThread({this, track});
}

void AdImpressionTracking::AddRevenue(double revenue) {
    // The total has to grow first, as the dynamic check below compares it and would otherwise miss
    // this impression.
    total.Increase(revenue);
    firebaseThresholds.CalculateThreshold([this](float threshold) {
        if (audiences.analytics) {
            // The history keeps the dot, as in 0.3, while the event name has an underscore, so the
            // two texts differ.
            history.AddToHistory("firebase: ad_revenue_over_" + base::ToText(threshold));
            audiences.analytics->LogEventOnce(OverEventName(threshold));
        }
    });
    mmpThresholds.CalculateThreshold([this](float threshold) {
        // The filter is asked before the service is checked, so its log line appears even when
        // there is no attribution service.
        if (mmpSources.AllowsThisInstall("IsMmpWhitelisted") && audiences.attribution) {
            audiences.ToAttribution(OverEventName(threshold));
            history.AddToHistory("ad_revenue_over_" + base::ToText(threshold));
        }
    });
    facebookThresholds.CalculateThreshold([this](float threshold) {
        if (facebookSources.AllowsThisInstall("IsFbWhitelisted") && audiences.social) {
            // This name has its own pattern: if ToFixed gives "0.50", the event is
            // "ad_revenue_0_50_usd".
            const std::string name = "ad_revenue_" + base::ReplaceAll(base::ToFixed(threshold), ".", "_") + "_usd";
            audiences.ToSocial(name);
            history.AddToHistory(name);
        }
    });
    SendDynamicAdRevenueEvent();
}

void AdImpressionTracking::SendDynamicAdRevenueEvent() {
    // With the default amount of 0.05, a total that goes from 0.04 to 0.06 passes this check, and
    // the next impression stops at dynamicReached. While both flags are off the mark is not set,
    // however high the total.
    if (dynamicReached || !(dynamicFacebook || dynamicMmp) || total.Revenue() < dynamicThreshold)
        return;
    dynamicReached = true;
    if (dynamicFacebook && audiences.social) {
        audiences.ToSocial("ad_revenue_dynamic_fb");
        history.AddToHistory("ad_revenue_dynamic_fb");
    }
    if (dynamicMmp && audiences.attribution) {
        audiences.ToAttribution("ad_revenue_dynamic_mmp");
        history.AddToHistory("ad_revenue_dynamic_mmp");
    }
}

void AdImpressionTracking::Report(const AdImpressionInfo& impression) {
    const bool levelPlay = impression.Mediation == "LevelPlay";
    if (audiences.analytics) {
        const Firebase::Parameters parameters{{"ad_platform", std::string(levelPlay ? "ironSource" : "appLovinMAX")},
                                              {"ad_source", impression.AdNetwork},
                                              {"ad_format", impression.AdFormat},
                                              {"ad_unit_name", impression.Placement},
                                              {"currency", std::string("USD")},
                                              {"value", impression.Revenue}};
        audiences.analytics->LogEvent("ad_impression", parameters);
    }
    if (audiences.attribution) {
        // Names other than "LevelPlay" and "AlMAX" are passed on as Custom. The comparison is
        // exact, including case.
        const AdRevenueMediation mediation = levelPlay                         ? AdRevenueMediation::LevelPlay
                                             : impression.Mediation == "AlMAX" ? AdRevenueMediation::AppLovinMax
                                                                               : AdRevenueMediation::Custom;
        audiences.attribution->LogAdRevenue(impression.AdNetwork, mediation, impression.Revenue, "USD",
                                            {{"ad_unit", impression.AdFormat}});
    }
    if (audiences.analytics || audiences.attribution)
        history.AddToHistory(fmt::format("ad impression :{} revenue {} ({}/{}) ", impression.AdFormat,
                                         base::ToText(impression.Revenue), impression.Mediation, impression.AdNetwork));
}

void AdImpressionTracking::SetConfiguration(const RemoteSettings& remote) {
    // Without the import the node alone decides. The source filters are not filled here, and empty
    // lists let every source through.
    if (!node.importFirebaseConfig) {
        dynamicFacebook = node.useDynamicRevenueFb;
        dynamicMmp = node.useDynamicRevenueMmp;
        return;
    }
    facebookSources = {remote.List("FB_REVENUE_WHITELIST"), remote.List("FB_REVENUE_BLACKLIST")};
    mmpSources = {remote.List("AF_REVENUE_WHITELIST"), remote.List("AF_REVENUE_BLACKLIST")};

    // The server can switch these on, but not off again within a run.
    dynamicFacebook |= remote.Flag("AD_REVENUE_DYNAMIC_FB");
    dynamicMmp |= remote.Flag("AD_REVENUE_DYNAMIC_MMP");
    // This writes to the shared node itself, because mmpThresholds was built on that very
    // configuration. Other readers of the node see the change as well.
    node.mmpAdRevenueThresholds.eventsEnabled |= remote.Flag("AF_TRACKING_IMPRESSION");

    if (remote.values && (dynamicFacebook || dynamicMmp)) {
        // Text that is not a number gives the default amount, while a missing key keeps the amount
        // in use.
        if (const std::string* text = remote.Find("AD_REVENUE_DYNAMIC_THRESHOLD"))
            dynamicThreshold = base::ParseDouble(*text).value_or(DefaultDynamicThreshold);
        // This must follow the new amount. With a total of 0.30, an amount of 0.20 counts as
        // already reached and sends nothing, while 0.50 leaves the event to a later impression.
        dynamicReached = total.Revenue() >= dynamicThreshold;
    }
}

} // namespace Halvern::BusinessLogic
