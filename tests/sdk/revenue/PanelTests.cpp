#include "platform/Device.h"
#include "sdk/ads/AdTypes.h"
#include "sdk/purchases/PurchaseTypes.h"
#include "sdk/revenue/BusinessLogicService.h"
#include "sdk/revenue/RevenueTypes.h"
#include "sdk/services/ServicesTypes.h"
#include "standins/StandIns.h"
#include "standins/device/DeviceRecord.h"
#include "tests/sdk/testergui/TesterGUIFixture.h"

namespace Halvern::BusinessLogic {
namespace {

using engine::elements::Element;
using engine::elements::Foldout;
using engine::elements::Label;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::Not;

// Walks the tree depth first and puts a label before its children, so the texts come out in
// reading order. Other elements add no text themselves but are still searched.
void CollectTexts(const Element& element, std::vector<std::string>& texts) {
    if (const auto* label = dynamic_cast<const Label*>(&element))
        texts.push_back(label->Text());
    for (const Ref<Element>& child : element.Children())
        CollectTexts(*child, texts);
}

struct RevenuePanel : testing::Test {
    RevenuePanel() {
        // The member program is built before this body runs. These two seconds let the start-up
        // events arrive, so tests begin with two entries in the basic log: the tablet check and
        // the rewarded fill.
        program.StepSeconds(2);
        TesterGUI::TesterGUIProgram::Service()->Show();
        program.Tap("Business Logic/title");
    }

    static Ref<Foldout> Section(std::string_view name) { return TesterGUI::TesterGUIProgram::Find(name).As<Foldout>(); }
    static std::vector<std::string> Texts(std::string_view name) {
        std::vector<std::string> texts;
        // A foldout's own title is not among these texts, so an empty log yields just its
        // placeholder line. Tests read the title, with its count, through Section(name)->Text().
        CollectTexts(*Section(name), texts);
        return texts;
    }
    static std::vector<std::string> Sent(const char* record) { return standins::DeviceRecord(record).Lines(); }

    TesterGUI::TesterGUIProgram program{[](const ModuleTypes&) {
        platform::Device::Current().runKind = platform::RunKind::Development;
        standins::InstallStandIns();
        RegisterServicesTypes();
        Advertisements::RegisterAdTypes();
        InAppPurchases::RegisterPurchaseTypes();
        RegisterRevenueTypes();
    }};
};

TEST_F(RevenuePanel, TheButtonsFeedTheTrackersAndEachLogShowsWhatWasSent) {
    // The phone is no tablet, and the rewarded unit filled at the start.
    EXPECT_EQ(Section("BasicAnalyticsTracking")->Text(), "Basic Analytics Tracking Event Log (2)");
    EXPECT_THAT(Texts("BasicAnalyticsTracking"), Contains("firebase: no_tablet"));
    EXPECT_THAT(Texts("BasicAnalyticsTracking"), Contains("ad_fill: rewarded"));
    EXPECT_EQ(Section("IapRevenueTracking")->Text(), "Iap Revenue Tracking Event Log");
    EXPECT_THAT(Texts("IapRevenueTracking"), ElementsAre("Nothing logged yet."));

    program.Tap("Track Ad Impression");
    program.Tap("Track Dummy Ad Fill");
    program.Tap("Track Dummy Ad Display");
    program.Tap("Track Dummy Ad Fail");
    // The labels are read after stepping, when the tapped events have reached the panel.
    program.Step(2);

    // 0.1f widened reaches the 0.1 threshold of analytics and of the social network.
    EXPECT_EQ(Section("AdImpressionTracking")->Text(), "Ad Impression Tracking Event Log (3)");
    const std::vector<std::string> impressions = Texts("AdImpressionTracking");
    EXPECT_THAT(impressions, Contains("firebase: ad_revenue_over_0.1"));
    EXPECT_THAT(impressions, Contains("ad_revenue_0_10_usd"));
    EXPECT_THAT(impressions, Contains(HasSubstr("ad impression :TesterGUI revenue 0.10000000149011")));
    EXPECT_THAT(Sent("firebase-analytics"), Contains(HasSubstr("logEvent ad_impression")));

    const std::vector<std::string> analytics = Texts("BasicAnalyticsTracking");
    for (const char* line :
         {"ad_fill: dummy_ad", "ad: dummy_ad - dummy_placement", "ad_fail: dummy_ad - dummy_placement"})
        EXPECT_THAT(analytics, Contains(line));
    EXPECT_THAT(Sent("firebase-analytics"), Contains(HasSubstr("logEvent ad_fail {ad_type=dummy_ad")));
}

TEST_F(RevenuePanel, TheLogKeepsTheLatestTwentyAndCountsAll) {
    const auto rules = Core::GetService<IBusinessLogicService>().As<BusinessLogicService>()->Trackers();
    // Two start-up entries and these 21 make 23. Twenty are kept, so three are gone: both start-up
    // entries and unit0. The title still counts 23.
    for (int i = 0; i < 21; ++i)
        rules->analytics.TrackAdFill(fmt::format("unit{}", i));
    program.Step(1);
    const std::vector<std::string> texts = Texts("BasicAnalyticsTracking");
    EXPECT_EQ(Section("BasicAnalyticsTracking")->Text(), "Basic Analytics Tracking Event Log (23)");
    EXPECT_EQ(texts.front(), "(3 earlier entries removed)");
    EXPECT_THAT(texts, Not(Contains("ad_fill: unit0"))); // The oldest left first.
    EXPECT_THAT(texts, Contains("ad_fill: unit1"));
    EXPECT_THAT(texts, Contains("ad_fill: unit20"));
}

TEST_F(RevenuePanel, EachClickSwitchSendsItsEventAndLogsWhereItWent) {
    const struct {
        const char* key;
        bool crossPromotion;
        const char* line;
    } cases[] = {
        {"CP_CLICK_FB", true, "facebook: cp_click"},
        {"CP_CLICK_MMP", true, "mmp: cp_click"},
        {"MEDIATION_CLICK_FB", false, "facebook: mediation_click"},
        {"MEDIATION_CLICK_MMP", false, "mmp: mediation_click"},
    };
    BasicAnalyticsTracking& analytics =
        Core::GetService<IBusinessLogicService>().As<BusinessLogicService>()->Trackers()->analytics;
    for (const auto& c : cases) {
        // Each round turns on one switch alone. The four exact lines expected below also prove
        // that a new configuration replaces the previous one: a switch left on from an earlier
        // round would log its click twice.
        const Firebase::RemoteValues values{{c.key, "TRUE"}};
        analytics.SetConfiguration({&values});
        analytics.TrackAdClick(!c.crossPromotion); // Switched off for the other kind of ad.
        analytics.TrackAdClick(c.crossPromotion);
    }
    program.Step(1);
    std::vector<std::string> clicks;
    for (const std::string& text : Texts("BasicAnalyticsTracking")) {
        if (text.find("_click") != std::string::npos)
            clicks.push_back(text);
    }
    EXPECT_THAT(clicks, testing::UnorderedElementsAre("facebook: cp_click", "mmp: cp_click",
                                                      "facebook: mediation_click", "mmp: mediation_click"));
    // The panel's "mmp" lines are matched by the appsflyer record. Two clicks in each record show
    // that the silent calls sent nothing.
    const auto sent = [&](const char* record) {
        std::vector<std::string> lines;
        for (const std::string& line : Sent(record)) {
            if (line.find("_click") != std::string::npos)
                lines.push_back(line);
        }
        return lines;
    };
    EXPECT_EQ(sent("facebook").size(), 2u);
    EXPECT_EQ(sent("appsflyer").size(), 2u);
}

TEST_F(RevenuePanel, TheAdditionalDataNamesTheModuleVersions) {
    program.Tap("Additional Data/title");
    const std::vector<std::string> texts = Texts("Additional Data");
    // The pairs come from the same function that supplies the real data, so the panel is compared
    // with what would be sent. An empty result would pass this loop unnoticed, which is why one
    // module is named outright afterwards.
    for (const auto& [key, value] : AttributionLogicService::GetAdditionalData()) {
        EXPECT_THAT(texts, Contains(key));
        EXPECT_THAT(texts, Contains(value));
    }
    EXPECT_THAT(texts, Contains("orbkit"));
}

} // namespace
} // namespace Halvern::BusinessLogic
