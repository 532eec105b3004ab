/*
 * Adds each tracked purchase to a stored lifetime total and reports the thresholds that the new
 * total crosses, with one list for attribution and one for social. Custom purchases skip both the
 * total and the thresholds. Either path goes through RecordPurchase, which stores the flag and the
 * time that the constructor reads back at the next start. Remote lists, where allowed, replace the
 * configured ones.
 */
#include "sdk/revenue/IapRevenueTracking.h"

#include "base/text/Numbers.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/logging/Log.h"

namespace Halvern::BusinessLogic {
namespace {

using engine::Preferences;

constexpr char PurchaseMadePrefsKey[] = "HVNWasPurchaseMade";
constexpr char LastPurchaseTimePrefsKey[] = "HVNLastPurchaseTime";
constexpr char TimePattern[] = "MM/dd/yyyy HH:mm:ss";
constexpr char SocialPurchaseEvent[] = "custom_iap_fb_sdk";

/// "iap_revenue_over_5", "iap_revenue_over_4_990".
std::string OverEventName(float threshold) {
    // 4.99 turns into "4.990" and then "4_990". The ".000" has to go before the points are
    // replaced, or 5 would end as "5_000".
    return "iap_revenue_over_" + base::ReplaceAll(base::ReplaceAll(base::ToFixed(threshold, 3), ".000", ""), ".", "_");
}

/// The server's order is kept.
void ReadList(const RemoteSettings& remote, const std::string& key, ThresholdCalculatorConfiguration& list,
              ThresholdCalculator& calculator) {
    // An absent key leaves the thresholds in use as they are.
    if (!remote.Find(key))
        return;
    // The leading 0 is the starting level, which the calculator never reports. "5,abc,10" gives
    // {0, 5, 10}: text that is no number and values not above zero are dropped.
    list = {{0}, true};
    for (const std::string& item : remote.List(key)) {
        if (const float threshold = base::ParseFloat(item).value_or(0); threshold > 0)
            list.thresholds.push_back(threshold);
    }
    calculator.UpdateConfiguration(list);
}

} // namespace

IapRevenueTracking::IapRevenueTracking(const BusinessLogicConfigNode& node)
    : node(node), wasPurchaseMade(Preferences::GetInt(PurchaseMadePrefsKey) != 0) {
    const std::string stored = Preferences::GetString(LastPurchaseTimePrefsKey);
    if (const auto time = base::DateTime::Parse(stored, TimePattern))
        lastPurchaseTime = *time;
    else
        Log::WarningFormat("Failed to parse last purchase time: {0}.", stored);
}

void IapRevenueTracking::TrackPurchase(const InAppPurchases::IPurchase& purchase) {
    // The total grows before the thresholds are checked, so this purchase counts: with 4 stored,
    // thresholds {0, 5, 10} and a cost of 7, the total of 11 reports 5 and then 10. A cost that
    // can't be parsed adds nothing, yet the purchase is still recorded.
    if (const auto cost = base::ParseDouble(purchase.BaseCost()))
        total.Increase(*cost);
    audiences.ToSocial(SocialPurchaseEvent);
    mmpThresholds.CalculateThreshold([this](float over) {
        // The calculator has moved past the threshold by now, so one crossed while this audience
        // is off isn't sent later.
        if (audiences.attribution) {
            audiences.ToAttribution(OverEventName(over) + "_mmp");
            history.AddToHistory(OverEventName(over) + "_mmp");
        }
    });
    facebookThresholds.CalculateThreshold([this](float over) {
        if (audiences.social) {
            audiences.ToSocial(OverEventName(over) + "_fb");
            history.AddToHistory(OverEventName(over) + "_fb");
        }
    });
    RecordPurchase();
}

void IapRevenueTracking::TrackCustomPurchase() {
    RecordPurchase();
    audiences.ToSocial(SocialPurchaseEvent);
    if (audiences.social) {
        history.AddToHistory(SocialPurchaseEvent);
        Log::Info("BusinessLogicService :: TrackCustomPurchase");
    }
}

void IapRevenueTracking::RecordPurchase() {
    wasPurchaseMade = true;
    lastPurchaseTime = base::DateTime::Now();
    Preferences::SetInt(PurchaseMadePrefsKey, 1);
    Preferences::SetString(LastPurchaseTimePrefsKey, lastPurchaseTime.Format(TimePattern));
    // Raised last, so that a listener who asks for the status finds the new values in place.
    PurchaseMade();
}

void IapRevenueTracking::ClearPurchaseStatus() {
    wasPurchaseMade = false;
    lastPurchaseTime = {};
    Preferences::Delete(PurchaseMadePrefsKey);
    Preferences::Delete(LastPurchaseTimePrefsKey);
    Log::Info("BusinessLogicService :: ClearPurchaseStatus");
}

void IapRevenueTracking::SetConfiguration(const RemoteSettings& remote) {
    if (!node.importFirebaseConfig)
        return;
    ReadList(remote, "IAP_REVENUE_FB_THRESHOLD_LIST", remoteFacebookList, facebookThresholds);
    ReadList(remote, "IAP_REVENUE_MMP_THRESHOLD_LIST", remoteMmpList, mmpThresholds);
}

} // namespace Halvern::BusinessLogic
