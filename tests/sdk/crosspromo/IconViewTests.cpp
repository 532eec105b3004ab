/*
 * Runs the CrossPromoSample scene through the whole program and checks what its icon displays, its
 * overlay and its video square show and how they answer taps. Tests usually begin with LoadCached,
 * which runs the scene once so that the creatives reach the cache, restarts the program and loads
 * the scene again. The helpers then look the live objects up anew on every call and reduce icons
 * to the promoted app ids that the tests compare. Clicks are checked through what the server
 * recorded, not through the objects that were tapped.
 */
#include "base/Files.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/Device.h"
#include "sdk/crosspromo/embedded/NativeAdVideoPlayerSample.h"
#include "sdk/crosspromo/icons/ui/InteractiveIconsUiOverlay.h"
#include "sdk/crosspromo/icons/ui/InteractiveIconsUiSingleDisplay.h"
#include "tests/sdk/crosspromo/PromotionsTest.h"

#include <filesystem>

namespace Halvern::CrossPromo {
namespace {

using namespace InteractiveIconsUI;

/// The sample scene of the promotions that no game screen shows, as a returning player sees it: the creatives were
/// cached by an earlier run, so every icon is ready at once.
struct Sample : PromotionsTest {
    // The scene is loaded before Start, so its displays already exist when the SDK's first-scene
    // hook runs. The seconds that follow are program time for replies and pictures to arrive.
    void Load(double seconds = 4) {
        engine::Scene::Load("scenes/CrossPromoSample");
        Start(seconds);
    }
    void LoadCached() {
        Load();
        program.Restart();
        Load();
    }
    static Ref<InteractiveIconsUiOverlay> Overlay() { return InteractiveIconsUiOverlay::Instance(); }
    // The result of Find is used unchecked, so this helper works only while a scene with a
    // PromotionSample object is loaded.
    static std::vector<Ref<InteractiveIconsUiSingleDisplay>> Singles() {
        return engine::Scene::Find("PromotionSample")->GetAllInChildren<InteractiveIconsUiSingleDisplay>(true);
    }
    // A missing icon gives the same empty text that OverlayApps uses for an unfilled slot, so
    // callers need no null check of their own.
    static std::string AppOf(const std::shared_ptr<InteractiveIcons::InteractiveIcon>& icon) {
        return icon ? icon->DisplayedAdInfo().PromotedAppId() : "";
    }
    /// The apps whose pictures the overlay shows, slot by slot; empty for a slot without one.
    static std::vector<std::string> OverlayApps() {
        std::vector<std::string> apps;
        for (std::size_t slot = 0; slot < Overlay()->Slots().size(); ++slot) {
            // The list of ads can be shorter than the list of slots, for example empty after
            // UnloadAll, so a slot past its end counts as one without an icon.
            const auto& icon = slot < Overlay()->Ads().size() ? Overlay()->Ads()[slot] : nullptr;
            // Opacity and readiness must agree for each slot. A slot drawn without a ready icon
            // fails the check, and so does a ready icon in an invisible slot. The check does not
            // stop the walk, so the list still gets one entry per slot.
            const bool visible = Overlay()->Slots()[slot]->Opacity() > 0;
            EXPECT_EQ(visible, icon && icon->IsReady()) << "slot " << slot;
            apps.push_back(visible ? AppOf(icon) : "");
        }
        return apps;
    }
};

TEST_F(Sample, SinglesAndOverlaySlotsShowDifferentAppsAndEmptySlotsStayInvisible) {
    LoadCached();
    // The set swallows repeats, so its final size tells whether an app was shown twice: two single
    // displays and two filled slots give 4 only if all four apps differ.
    std::set<std::string> apps;
    for (const auto& single : Singles()) {
        EXPECT_TRUE(single->IsVisible());
        apps.insert(AppOf(single->Ad()));
    }
    ASSERT_TRUE(Overlay());
    ASSERT_EQ(Overlay()->IconCount(), 4);
    int filled = 0;
    for (const std::string& app : OverlayApps()) {
        if (!app.empty()) {
            ++filled;
            apps.insert(app);
        }
    }
    EXPECT_EQ(filled, 2) << "the apps that the single displays left";
    EXPECT_EQ(apps.size(), 4u) << "no app twice on screen";
    EXPECT_TRUE(Overlay()->Document()->Root()->IsDisplayed());
    // At 96 pixels per inch and 25.4 mm per inch, 15 mm come to about 56.7 pixels. Empty slots are
    // measured too, so they keep their size while invisible.
    for (const auto& slot : Overlay()->Slots())
        EXPECT_NEAR(slot->Widget().Size().x, 96 * 15 / 25.4, 0.1) << "15 mm at 96 DPI";
}

TEST_F(Sample, ABrokenPictureHoldsNoOtherSlotBackAndUnloadingLetsTheSlotsFillAgain) {
    LoadCached();
    // Every cached icon picture but that of the overlay's first slot is damaged, so the others fail after the restart.
    std::vector<std::string> pictures;
    // The overlay's icons are collected before the single displays, which puts the picture that
    // stays intact at index 0. Empty slots are passed over and add no entry.
    for (const auto& icon : Overlay()->Ads()) {
        if (icon)
            pictures.push_back(icon->Asset());
    }
    for (const auto& single : Singles()) {
        if (single->Ad())
            pictures.push_back(single->Ad()->Asset());
    }
    ASSERT_EQ(pictures.size(), 4u);
    // The paths were copied as text, so they outlast the restart. The files are replaced after it
    // and before Load, so the new run reads the damaged ones.
    program.Restart();
    for (std::size_t at = 1; at < pictures.size(); ++at)
        base::ReplaceFile(pictures[at], "not a picture");
    Load();
    const std::vector<std::string> apps = OverlayApps();
    EXPECT_EQ(std::ranges::count_if(apps, [](const std::string& app) { return !app.empty(); }), 1);
    EXPECT_TRUE(Overlay()->Document()->Root()->IsDisplayed()) << "the failed slot is not waited for";
    for (const auto& single : Singles())
        EXPECT_FALSE(single->IsVisible()) << "a display whose picture failed stays hidden";

    // Unloading must both empty the list and hide the root at once, since no step runs before the
    // two checks. Filling again takes time, hence the two seconds after ShowAll.
    Overlay()->UnloadAll();
    EXPECT_TRUE(Overlay()->Ads().empty());
    EXPECT_FALSE(Overlay()->Document()->Root()->IsDisplayed());
    Overlay()->ShowAll();
    program.StepSeconds(2);
    EXPECT_FALSE(Overlay()->Ads().empty()) << "filled afresh";
}

TEST_F(Sample, TapsReachTheSquareThroughTheOverlayAndASlotClicksItsIcon) {
    LoadCached();
    const auto host = engine::Scene::Find("PromotionSample/square")->Get<Samples::NativeAdVideoPlayerSample>();
    ASSERT_TRUE(host);
    ASSERT_TRUE(host->IsShowingAd());
    ASSERT_TRUE(host->CurrentAd());
    // The id is copied before the tap because CurrentAd then moves on to another ad, and the loop
    // below compares against the old one.
    const std::string first = host->CurrentAd()->DisplayedAdInfo().PromotedAppId();
    program.Tap("PromotionSample/square");
    ASSERT_TRUE(program.StepUntil([&] { return host->CurrentAd()->DisplayedAdInfo().PromotedAppId() != first; }, 5))
        << "a tap moves on to the next video";

    // Holding the icon keeps it alive, so the comparison after the tap cannot be fooled by a new
    // icon that reuses the same address.
    const auto icon = Overlay()->Ads()[0];
    ASSERT_TRUE(icon && icon->IsReady());
    program.Tap("slot0");
    program.StepSeconds(1);
    // The record is filtered by unit, so the earlier tap on the square does not count here.
    EXPECT_EQ(Recorded("click", "interactiveIcons").size(), 1);
    EXPECT_EQ(Overlay()->Ads()[0], icon) << "an overlay keeps its icon after a tap";
}

TEST_F(Sample, AnOverlayShownAgainKeepsItsIconsAndTheirTaps) {
    LoadCached();
    const std::vector<std::string> before = OverlayApps();
    const Ref<engine::SceneObject> object = engine::Scene::Find("IconOverlay");
    // The object stays inactive for two steps before it returns, so the overlay really goes
    // through being switched off and on.
    object->SetActive(false);
    program.Step(2);
    object->SetActive(true);
    program.StepSeconds(1);
    ASSERT_EQ(Overlay()->Slots().size(), 4u);
    // OverlayApps dereferences each slot, so a null one has to end the test here.
    for (const auto& slot : Overlay()->Slots())
        ASSERT_TRUE(slot) << "the slots of the tree built afresh";
    EXPECT_EQ(OverlayApps(), before);
    EXPECT_TRUE(Overlay()->Document()->Root()->IsDisplayed());
    program.Tap("slot0");
    program.StepSeconds(1);
    EXPECT_EQ(Recorded("click", "interactiveIcons").size(), 1);
}

TEST_F(Sample, AnOverlayHiddenWhileItWaitsForIconsStillFillsWhenAskedAgain) {
    Load();
    program.Restart();
    // The steps of Load are written out here because Load would let whole seconds pass. One single
    // step leaves the overlay started but still without icons, which is the moment this test
    // needs.
    engine::Scene::Load("scenes/CrossPromoSample");
    AfterFirstSceneLoad();
    program.Step(1);
    ASSERT_TRUE(Overlay()->Ads().empty()) << "still waiting for the first icon";
    const Ref<engine::SceneObject> object = engine::Scene::Find("IconOverlay");
    object->SetActive(false);
    program.StepSeconds(3);
    object->SetActive(true);
    // The overlay was inactive for three seconds while it waited. This explicit request must start
    // the filling again, even though the earlier one never finished in view.
    Overlay()->ShowAll();
    program.StepSeconds(2);
    EXPECT_FALSE(Overlay()->Ads().empty());
    EXPECT_TRUE(Overlay()->Document()->Root()->IsDisplayed());
}

TEST_F(Sample, DisplaysStartInPriorityOrderAndATapBringsAnotherApp) {
    // Three displays, the two of priority 1 after the one of priority 2, over apps that are all cached.
    program.WriteAsset("ui/test/ThreeIcons.qml", R"(import QtQuick
import Controls
Item {
    anchors.fill: parent
    Row {
        Picture { objectName: "late"; width: 64; height: 64 }
        Picture { objectName: "first"; width: 64; height: 64 }
        Picture { objectName: "second"; width: 64; height: 64 }
    }
})");
    // The display with priority 2 comes first in both the layout and the scene, so only the
    // priority can put the other two ahead of it.
    program.WriteAsset("scenes/ThreeIcons.json", R"({"children": [{"name": "Icons", "layout": "test/ThreeIcons",
        "children": [
            {"find": "late", "components": [{"type": "Halvern.CrossPromo.InteractiveIconsUI.InteractiveIconsUiSingleDisplay", "priority": 2}]},
            {"find": "first", "components": [{"type": "Halvern.CrossPromo.InteractiveIconsUI.InteractiveIconsUiSingleDisplay", "priority": 1}]},
            {"find": "second", "components": [{"type": "Halvern.CrossPromo.InteractiveIconsUI.InteractiveIconsUiSingleDisplay", "priority": 1}]}]}]})");
    // The sample scene runs first just to fill the cache. The restart then lets the three displays
    // start with every app at hand.
    Load();
    program.Restart();
    engine::Scene::Load("scenes/ThreeIcons");
    Start(4);
    const auto display = [](const char* name) {
        return engine::Scene::Find(std::string("Icons/") + name)->Get<InteractiveIconsUiSingleDisplay>();
    };
    // The lower number chooses first and equal numbers keep scene order: "first" and "second" with
    // priority 1 take the first two apps, and "late" with priority 2 gets the third.
    EXPECT_EQ(AppOf(display("first")->Ad()), "com.halvernplay.pinecart");
    EXPECT_EQ(AppOf(display("second")->Ad()), "com.halvernplay.tidepool");
    EXPECT_EQ(AppOf(display("late")->Ad()), "com.halvernplay.skybakery") << "the installed app is left out";

    const std::string before = AppOf(display("first")->Ad());
    program.Tap("Icons/first");
    program.StepSeconds(1);
    EXPECT_TRUE(display("first")->IsVisible());
    // A single display swaps its app after a tap, whereas the overlay keeps its icon.
    EXPECT_NE(AppOf(display("first")->Ad()), before);
    EXPECT_EQ(Recorded("click", "interactiveIcons").size(), 1);
}

TEST_F(Sample, TheGroupFadesOutOnlyWhenNoneOfItsDisplaysIsVisible) {
    LoadCached();
    const Ref<engine::Widget> group = engine::Scene::Find("PromotionSample/icons")->Get<engine::Widget>();
    const auto singles = Singles();
    ASSERT_EQ(singles.size(), 2u);
    // The group follows its displays together: hiding one of two leaves the opacity at 1, hiding
    // the second drops it to 0 and ends interaction, and showing either one brings it back.
    EXPECT_EQ(group->Opacity(), 1);
    singles[0]->Hide();
    EXPECT_EQ(group->Opacity(), 1);
    singles[1]->Hide();
    EXPECT_EQ(group->Opacity(), 0);
    EXPECT_FALSE(group->IsInteractable());
    singles[1]->Show();
    EXPECT_EQ(group->Opacity(), 1);
    EXPECT_TRUE(singles[1]->IsVisible());
}

TEST_F(Sample, TheSafeAreaKeepsTheSlotsOffTheNotch) {
    LoadCached();
    // The notch changes while the scene is already running, so the safe area has to follow without
    // a reload. Two steps give it time to do so.
    platform::Device::Current().notchWidth = 128;
    program.Step(2);
    const auto safeArea = Overlay()->Document()->Root()->Query<SafeArea>();
    ASSERT_TRUE(safeArea);
    const float panelWidth = Overlay()->Document()->Root()->Widget().Size().x;
    const float margin = std::get<float>(safeArea->Widget().Property("marginLeft"));
    // The notch is given in screen pixels and the margin in panel units. On a screen twice as wide
    // as the panel, a notch of 128 would give a margin of 64.
    EXPECT_NEAR(margin, 128 * panelWidth / float(engine::Application::ScreenWidth()), 0.01);
    EXPECT_GT(margin, 0);
    // Only the left side gives way to this notch; the other two margins checked must stay at zero.
    EXPECT_EQ(std::get<float>(safeArea->Widget().Property("marginTop")), 0);
    EXPECT_EQ(std::get<float>(safeArea->Widget().Property("marginRight")), 0);
}

} // namespace
} // namespace Halvern::CrossPromo
