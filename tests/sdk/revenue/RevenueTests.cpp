#include "base/Files.h"
#include "engine/scene/Application.h"
#include "platform/Device.h"
#include "sdk/ads/AdTypes.h"
#include "sdk/revenue/BasicAnalyticsTracking.h"
#include "sdk/revenue/BusinessLogicService.h"
#include "sdk/revenue/RevenueTypes.h"
#include "sdk/services/ServicesTypes.h"
#include "standins/StandIns.h"
#include "standins/device/DeviceRecord.h"
#include "tests/sdk/core/SdkProgram.h"

namespace Halvern::BusinessLogic {
namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty;

// The cost of 7 is what the thresholds are measured against. Provider and product are null and the
// token is empty, so the tracking has to manage without them.
struct PaidPurchase : InAppPurchases::IPurchase {
    Ref<InAppPurchases::IInAppPurchasesProvider> Provider() const override { return {}; }
    InAppPurchases::PurchaseState State() const override { return InAppPurchases::PurchaseState::Succeeded; }
    InAppPurchases::ProductPtr Product() const override { return {}; }
    std::string Token() const override { return {}; }
    base::DateTime Date() const override { return {}; }
    bool Restored() const override { return false; }
    std::string BaseCost() const override { return "7"; }
    bool Sandboxed() const override { return false; }
    std::shared_ptr<InAppPurchases::ISubscriptionInfo> SubscriptionInfo() const override { return {}; }
    bool Finalized() const override { return true; }
    InAppPurchases::PurchaseFailureReason FailureReason() const override { return {}; }
};

struct Revenue : testing::Test {
    void OnDevice(const char* file, std::string_view text) {
        base::ReplaceFile(program.DataFolder() + "/device/" + file, text);
    }
    void Start() {
        AfterFirstSceneLoad();
        program.StepSeconds(2);
    }
    static Ref<IBusinessLogicService> Service() { return Core::GetService<IBusinessLogicService>(); }
    static void Earn(double revenue) {
        Service()->TrackCustomAdImpression({"AlMAX", "shop", revenue, "net", "video", ""});
    }
    /// The names of the social network's app events.
    static std::vector<std::string> Social() {
        std::vector<std::string> names;
        // Parameters follow the name after a space. If there are none, find returns npos and
        // substr keeps the whole line.
        for (const std::string& line : Sent("facebook", "LogAppEvent "))
            names.push_back(line.substr(0, line.find(' ')));
        return names;
    }
    /// The rest of each line of the record that begins so.
    static std::vector<std::string> Sent(const char* record, std::string_view start) {
        std::vector<std::string> found;
        for (const std::string& line : standins::DeviceRecord(record).Lines()) {
            // Cutting off the prefix lets a test match a family of events: "sendEvent
            // ad_revenue_over_" turns the 0.4 event into "0_4 null".
            if (line.starts_with(start))
                found.push_back(line.substr(start.size()));
        }
        return found;
    }

    test::SdkProgram program{[](const ModuleTypes&) {
        standins::InstallStandIns();
        RegisterServicesTypes();
        Advertisements::RegisterAdTypes();
        RegisterRevenueTypes();
    }};
};

TEST_F(Revenue, EachAdThresholdIsReportedOnceAcrossRuns) {
    Start();
    // The amount passes the steps 0.1, 0.2 and 0.3, and each is reported by itself.
    Earn(0.35);
    EXPECT_THAT(Sent("appsflyer", "logAdRevenue "), Contains("net 3 USD 0.35 {ad_unit=video}"));
    EXPECT_THAT(Sent("appsflyer", "sendEvent "), IsEmpty());

    OnDevice("remote-config.json", R"({"AF_TRACKING_IMPRESSION":"true"})");
    program.Restart();
    Start();
    // The stored 0.35 grows to 0.55, so this run adds just 0.4 and 0.5. The attribution service
    // gets those two alone: its switch was still off when the first three were passed, and they
    // are not sent later.
    Earn(0.2);
    EXPECT_THAT(Social(), ElementsAre("ad_revenue_0_10_usd", "ad_revenue_0_20_usd", "ad_revenue_0_30_usd",
                                      "ad_revenue_0_40_usd", "ad_revenue_0_50_usd"))
        << "the record keeps both runs";
    EXPECT_THAT(Sent("appsflyer", "sendEvent ad_revenue_over_"), ElementsAre("0_4 null", "0_5 null"));
    EXPECT_EQ(Sent("firebase-analytics", "logEvent ad_revenue_over_").size(), 5u);
}

TEST_F(Revenue, RulesThatArriveAfterAnEmptyFirstFetchStillApply) {
    OnDevice("conversion-data.json", R"({"af_status":"Non-organic","media_source":"radio","campaign":7})");
    OnDevice("remote-config.json", "{}");
    Start();
    // An empty answer counts as a failed fetch and not as valid rules, so the download is tried
    // again.
    EXPECT_EQ(program.TakeErrors("Downloading Firebase Remote Config failed."), 1);
    // The campaign is a number in the JSON but arrives as the text 7.
    EXPECT_THAT(Sent("firebase-analytics", "setUserProperty "),
                testing::IsSupersetOf({"ad_network radio", "campaign 7"}));

    OnDevice("remote-config.json", R"({"FB_REVENUE_WHITELIST":"radio","FB_REVENUE_BLACKLIST":"tv,, radio",
        "AD_REVENUE_DYNAMIC_FB":"True","AD_REVENUE_DYNAMIC_THRESHOLD":"0.3"})");
    // These seconds give the repeated fetch time to pick up the new file without a restart.
    program.StepSeconds(3);
    Earn(0.2);
    // At 0.2 the fixed steps of the previous test would already have sent two events. Under these
    // rules the social network gets none until the dynamic threshold is met.
    EXPECT_THAT(Social(), IsEmpty());
    Earn(0.2);
    // The second amount brings the sum to 0.4, past the threshold of 0.3, and sends the event.
    // This third one adds no further event.
    Earn(0.2);
    EXPECT_THAT(Social(), ElementsAre("ad_revenue_dynamic_fb"));
}

TEST_F(Revenue, OneClickCountsForEachShowingOfAVideo) {
    OnDevice("remote-config.json", R"({"MEDIATION_CLICK_FB":"true"})");
    Start();
    const auto rewarded = Core::GetService<Advertisements::IAdvertisementsService>()->GetRewardedController();
    Advertisements::RewardedAdResult result("bank");
    result.WasSuccess = true;
    // One click comes before the showing and two during it, and together they send a single
    // mediation_click.
    rewarded->Clicked();
    rewarded->WillShow();
    rewarded->Clicked();
    rewarded->Clicked();
    rewarded->Finished(result);
    EXPECT_THAT(Social(), ElementsAre("mediation_click"));
    EXPECT_THAT(Sent("firebase-analytics", "logEvent "),
                testing::IsSupersetOf({"ad {ad_type=rewarded ad_location=bank}", "ad_video {ad_location=bank}"}));
}

TEST_F(Revenue, PurchaseThresholdsKeepTheServersOrderAndThePurchaseIsRemembered) {
    Start();
    {
        const BusinessLogicConfigNode node;
        // The cost of 7 reaches 5 and 0.5, which are reported in the order given, not sorted. 10
        // is too high, and "abc", -2 and the empty entry are skipped. Whole thresholds are named
        // without decimals, others with three.
        const Firebase::RemoteValues values{{"IAP_REVENUE_FB_THRESHOLD_LIST", "5, 0.5,abc,-2,,10"}};
        IapRevenueTracking tracking(node);
        tracking.SetConfiguration({&values});
        tracking.TrackPurchase(PaidPurchase());
    }
    EXPECT_THAT(Social(), ElementsAre("custom_iap_fb_sdk", "iap_revenue_over_5_fb", "iap_revenue_over_0_500_fb"));

    program.Restart();
    Start();
    // The tracker above was a local object outside the service and is gone by now, so the service
    // can know of the purchase only from what was stored.
    const IPurchaseDataSource& status = Service()->PurchaseStatus();
    EXPECT_TRUE(status.WasPurchaseMade());
    EXPECT_LT((base::DateTime::Now() - status.LastPurchaseTime()).TotalMinutes(), 1);
}

TEST_F(Revenue, AnUnreadableModuleListSendsNoAdditionalDataAndTheStartGoesOn) {
    program.WriteAsset("Core/CoreModuleVersions.json", "not json");
    Start();
    EXPECT_TRUE(Core::IsInitialized());
    EXPECT_EQ(program.TakeErrors("AttributionLogicService :: GetAdditionalData :: Error while sending AppsFlyer "
                                 "Additional Metadata.\n"),
              1);
    // The failure ends as empty data, which is logged and not sent, and the rest of the start
    // carries on.
    EXPECT_TRUE(program.HasLogged("AppsFlyerService :: SetAdditionalData :: Additional data is empty."));
    EXPECT_THAT(Sent("appsflyer", "setAdditionalData"), IsEmpty());
}

TEST_F(Revenue, ATabletHasADiagonalOfSevenInchesAndUnknownMetricsMakeNone) {
    const struct {
        int width, height;
        float dpi;
        bool tablet;
    } cases[] = {{1080, 2400, 400, false}, {1600, 2560, 300, true}, {1600, 2560, 0, false}};
    platform::Device& device = platform::Device::Current();
    for (const auto& c : cases) {
        engine::Application::SetScreenSize(c.width, c.height);
        // Size and density change between calls, so IsTablet has to read them afresh and not keep
        // an earlier result.
        device.xdpi = device.ydpi = c.dpi;
        EXPECT_EQ(BasicAnalyticsTracking::IsTablet(), c.tablet) << c.dpi;
    }
}

} // namespace
} // namespace Halvern::BusinessLogic
