/*
 * Opens the panels of the tester window, taps their buttons by element name, and checks the label
 * texts, the log and the clipboard. The fixture builds a program whose cross-promotion service is
 * HousePromotions, which hands out HouseAd objects and notes the placements it was asked for in a
 * static list. A test first calls Open, then taps foldout titles to unfold sections, steps the
 * program where a result takes time, and reads the texts back with Texts.
 */
#include "engine/scene/Application.h"
#include "platform/Device.h"
#include "sdk/ads/AdTypes.h"
#include "sdk/ads/IAdvertisementsService.h"
#include "sdk/crosspromo/ICrossPromoService.h"
#include "sdk/services/ServicesTypes.h"
#include "sdk/services/attribution/IAttributionService.h"
#include "standins/StandIns.h"
#include "tests/sdk/testergui/TesterGUIFixture.h"

namespace Halvern::Advertisements {
namespace {

using engine::elements::Element;
using engine::elements::Foldout;
using engine::elements::Label;
using testing::Contains, testing::HasSubstr;

/// A promotion that shows and hides at once.
class HouseAd : public CrossPromo::IAd {
public:
    // Throws so that a panel that starts reading the ad's info is noticed at once.
    const CrossPromo::IAdInfo& DisplayedAdInfo() const override { throw base::Error("not used"); }
    // The event is raised inside the call, so a panel's line about it can be read right after the
    // tap, with no step between.
    void Show() override { Shown(); }
    void Click() override { Clicked(); }
    void Hide() override { Hidden(); }
    void Destroy() override {}
    void Impress() override {}
    void AddTrackingParam(const std::string&, const std::string&) override {}
};

/// Has an ad for every unit but the more-games page, and remembers the placements it was asked about.
class HousePromotions : public CoreService, public CrossPromo::ICrossPromoService {
public:
    // Static, so a test can read it without getting hold of the service. It outlives each test,
    // which is why the fixture clears it.
    static inline std::vector<std::string> asked;

    // The short form goes through the long one, so it is noted too, as "default".
    bool IsAdAvailable(CrossPromo::AdUnit unit) override { return IsAdAvailable(unit, "default"); }
    bool IsAdAvailable(CrossPromo::AdUnit unit, const std::string& placement) override {
        asked.push_back(placement);
        return unit != CrossPromo::AdUnit::MoreGames;
    }
    std::shared_ptr<CrossPromo::IAd> GetAd(CrossPromo::AdUnit unit) override { return GetAd(unit, "default"); }
    std::shared_ptr<CrossPromo::IAd> GetAd(CrossPromo::AdUnit unit, const std::string& placement) override {
        // Asking for an ad also asks whether there is one, so GetAd adds to `asked` as well. For
        // MoreGames the answer is null.
        return IsAdAvailable(unit, placement) ? std::make_shared<HouseAd>() : nullptr;
    }
    void PrepareQueues() override {}
    bool IsFullscreenAdCurrentlyDisplayed() override { return false; }
    bool IsAppOffline() const override { return false; }

private:
    void OnInitialize() override {}
    void OnDeinitialize() override {}
};

/// Every label's text at or below the element, in tree order.
void CollectTexts(const Element& element, std::vector<std::string>& texts) {
    // The element itself comes before its children, which gives a parent's text ahead of those
    // nested in it.
    if (const auto* label = dynamic_cast<const Label*>(&element))
        texts.push_back(label->Text());
    for (const Ref<Element>& child : element.Children())
        CollectTexts(*child, texts);
}

// `program` is initialised before the constructor's body runs, so the types are registered and the
// program exists by the time it is stepped.
struct AdPanels : testing::Test {
    AdPanels() {
        // Cleared before the three seconds pass, so the list may already hold placements asked for
        // in that time. Tests therefore look for an entry with Contains and do not compare the
        // whole list.
        HousePromotions::asked.clear();
        program.StepSeconds(3);
    }

    // The window has to be shown first, since the tap goes to the title of a panel inside it.
    // Sections within the panel need a tap of their own.
    void Open(const std::string& panel) {
        TesterGUI::TesterGUIProgram::Service()->Show();
        program.Tap(panel + "/title");
    }
    static std::vector<std::string> Texts(std::string_view name) {
        std::vector<std::string> texts;
        // An element that is not there gives an empty list, so the caller's Contains fails with a
        // readable message instead of a null access.
        if (const Ref<Element> found = TesterGUI::TesterGUIProgram::Find(name))
            CollectTexts(*found, texts);
        return texts;
    }
    // Has no such check for null: the name must belong to an existing foldout.
    static std::string Title(std::string_view name) {
        return TesterGUI::TesterGUIProgram::Find(name).As<Foldout>()->Text();
    }
    static Ref<IRewardedController> Rewarded() {
        return Core::GetService<IAdvertisementsService>()->GetRewardedController();
    }

    // A release run: the SDK's own info lines are dropped, but the panels' lines reach the engine's log.
    TesterGUI::TesterGUIProgram program{[](const ModuleTypes& types) {
        platform::Device::Current().runKind = platform::RunKind::Release;
        standins::InstallStandIns();
        RegisterServicesTypes();
        types.Interface<CrossPromo::ICrossPromoService, ICoreService>("Halvern.CrossPromo.ICrossPromoService",
                                                                      ServiceIdentifyingTypeAttribute{});
        types.Class<HousePromotions, CoreService, CrossPromo::ICrossPromoService>("Test.HousePromotions");
        RegisterAdTypes();
        RegisterCrossPromoProviderTypes();
    }};
};

TEST_F(AdPanels, EachUnitHasItsButtonsAndOnlyTheBannerCanBeHidden) {
    Open("Advertisements Tester");
    EXPECT_THAT(Texts("Advertisements Tester"), Contains("Available ad units:"));
    // Every unit of the service, the more-games page too; the status section goes by the result's name.
    const std::pair<const char*, const char*> units[] = {{"Interstitial", "Interstitial"},
                                                         {"Rewarded", "Rewarded"},
                                                         {"Banner", "Banner"},
                                                         {"CrossPromoMoreGames", "MoreGames"}};
    for (const auto& [unit, status] : units) {
        // Compared as a std::string, because two `const char*` would be compared by address.
        const bool banner = unit == std::string("Banner");
        SCOPED_TRACE(unit);
        const Ref<Element> section = program.Find(unit);
        // Stops the test here, as the lines below dereference the section.
        ASSERT_TRUE(section);
        EXPECT_TRUE(section->Query("Show()") && section->Query("Prepare()"));
        // The banner is the odd one out both ways: it has Hide and Destroy, which the other three
        // lack, and lacks the controller status that they have.
        EXPECT_EQ(bool(section->Query("Hide()")), banner);
        EXPECT_EQ(bool(section->Query("Destroy()")), banner);
        EXPECT_EQ(bool(section->Query("Controller Status " + std::string(status))), !banner);
        EXPECT_THAT(Texts(unit), Contains("Auto prepare: Enabled"));
    }
}

TEST_F(AdPanels, TheUnitLogFollowsTheControllerOnlyWhileItsSectionIsOpen) {
    Open("Advertisements Tester");
    // Unfolds the section before anything is called, since the log follows the controller only
    // while it is open.
    program.Tap("Rewarded/title");
    program.Tap("Rewarded/Prepare()");
    program.StepSeconds(2);
    const std::vector<std::string> lines = Texts("Rewarded");
    EXPECT_THAT(lines, Contains("→ Called: .Prepare(OnPrepare,\"default\");"));
    EXPECT_THAT(lines, Contains(HasSubstr("← PrepareResult Callback for Rewarded Ready : True (t=")));

    // Shown and closed early, while the section is open: the unit's events and the caller's result.
    program.Tap("Rewarded/Show()");
    program.Step(2);
    // The test ad's screen lies under the tester window, so it is closed as the player's back button would.
    ASSERT_EQ(program.FindAll("TestAd").size(), 1u);
    // Closed after two steps, too early for a reward, which is why the lines below expect
    // Success:True with Rewarded:False.
    program.FindAll("TestAd")[0]->Destroy();
    program.StepSeconds(1);
    const std::vector<std::string> shown = Texts("Rewarded");
    for (const char* line : {"← WillShow event", "← Showing event"})
        EXPECT_THAT(shown, Contains(line));
    EXPECT_THAT(
        shown, Contains(HasSubstr("← Finished Success:True Rewarded:False Clicked:False \nMediationRewardedProvider")));
    EXPECT_THAT(shown, Contains(HasSubstr("← ShowResult Callback: Rewarded WasRewarded:False Result: ")));

    // With the section shut, the controller's events leave the log as it was.
    const std::string title = Title("Logs (0)");
    // A second tap on the same title folds the section up again.
    program.Tap("Rewarded/title");
    // Called on the controller itself and not by the panel's button, which would log its own
    // "Called" line.
    Rewarded()->Prepare();
    program.StepSeconds(2);
    // The same element name is used both times and its text is compared. Together with the
    // unchanged number of labels this shows that no line was added.
    EXPECT_EQ(Title("Logs (0)"), title);
    EXPECT_EQ(Texts("Rewarded").size(), shown.size());
}

TEST_F(AdPanels, TheStatusSectionShowsEachProviderAndTheOneInUse) {
    Open("Advertisements Tester");
    program.Tap("Rewarded/title");
    program.Tap("Controller Status Rewarded/title");
    // The status is read after a short wait, so that the section has time to bring its text up to
    // date.
    program.StepSeconds(0.2);
    const std::vector<std::string> texts = Texts("Controller Status Rewarded");
    EXPECT_THAT(texts, Contains("Mediation"));
    EXPECT_THAT(texts, Contains("   Status: [Ready]\n   [Ready:True]"));
    EXPECT_THAT(texts, Contains("Controller status:"));
    EXPECT_THAT(texts, Contains("Active provider: [Mediation]\n[Ready:True] [State:Ready]"));

    // The provider's own Show goes past the controller.
    program.Tap("Controller Status Rewarded/Show");
    program.Step(3);
    // Exactly one ad screen is up, put there by the provider alone.
    EXPECT_EQ(program.FindAll("TestAd").size(), 1u);
    program.StepSeconds(0.2);
    EXPECT_THAT(Texts("Controller Status Rewarded"), Contains("   Status: [Showing]\n   [Ready:False]"));
}

TEST_F(AdPanels, TheMediationPanelShowsTheUnitIdsTheDebuggerAndTheAdapters) {
    // The asset is written before the panel is opened, so it is there when the panel looks for it.
    program.WriteAsset(
        "Core/ApplovinMaxAdapterVersionInfo.json",
        R"([{"name": "AudienceNetwork", "version": "6.16.0.0"}, {"name": "Vungle", "version": "7.1.0.0"}])");
    Open("Applovin MAX");
    const std::vector<std::string> texts = Texts("Applovin MAX");
    EXPECT_THAT(texts, Contains("Interstitial ID"));
    EXPECT_THAT(texts, Contains("AudienceNetwork 6.16.0.0"));
    program.Tap("Copy adapter versions:");
    // The copied text has a heading and one "name: version" line for each adapter, whereas the
    // panel's label joins the two with a space.
    EXPECT_EQ(engine::Application::Clipboard(), "Android adapters:\nAudienceNetwork: 6.16.0.0\nVungle: 7.1.0.0\n");
    EXPECT_TRUE(program.HasLogged("Copied adapter info"));
    program.Tap("MAX Debugger");
    program.Step(2);
    EXPECT_EQ(program.FindAll("MediationDebugger").size(), 1u);
}

TEST_F(AdPanels, WithoutAUserJourneyTheAttributionIdStandsForTheUser) {
    Open("User Journey");
    EXPECT_THAT(Texts("User Journey"), Contains("User Id (Attribution Service)"));
    // The label must show the very id that the attribution service gives, not just any text.
    EXPECT_THAT(Texts("User Journey"),
                Contains(Core::GetService<Attribution::IAttributionService>()->UniqueDeviceId()));
}

TEST_F(AdPanels, TheCrossPromotionPanelShowsAdsAtTheChosenPlacementAndReportsTheirEvents) {
    Open("Cross-Promotion");
    // The query names no element and takes the panel's drop-down by type; it chooses the placement
    // for the taps that follow.
    TesterGUI::TesterGUIProgram::Find("Cross-Promotion")->Query<engine::elements::DropDown>()->SetValue("offline");
    program.Tap("Is Available Interstitial");
    // "offline" can reach the list only through the calls that take a placement, as the short
    // forms note "default".
    EXPECT_THAT(HousePromotions::asked, Contains("offline"));
    EXPECT_TRUE(program.HasLogged("[CrossPromo] Interstitial available? True"));

    program.Tap("Show Interstitial");
    EXPECT_THAT(Texts("Cross-Promotion"), Contains("[CrossPromoTesterGUI] Interstitial Shown"));
    // HousePromotions returns null for this unit, so the panel has nothing to show and must say
    // so.
    program.Tap("Show MoreGames");
    EXPECT_TRUE(program.HasLogged("no ad"));

    // Has to come before the banner is shown: the first HideBanner meets no banner, the second one
    // hides a real one.
    program.Tap("HideBanner");
    EXPECT_TRUE(program.HasLogged("No Banner"));
    program.Tap("Show Banner#1");
    program.Tap("HideBanner");
    EXPECT_THAT(Texts("Cross-Promotion"), Contains("[CrossPromoTesterGUI] Banner Shown"));
    EXPECT_THAT(Texts("Cross-Promotion"), Contains("[CrossPromoTesterGUI] Banner Hidden"));
}

} // namespace
} // namespace Halvern::Advertisements
