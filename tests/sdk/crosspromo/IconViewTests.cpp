#include "base/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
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
    static std::vector<Ref<InteractiveIconsUiSingleDisplay>> Singles() {
        return engine::Scene::Find("PromotionSample")->GetAllInChildren<InteractiveIconsUiSingleDisplay>(true);
    }
    static std::string AppOf(const std::shared_ptr<InteractiveIcons::InteractiveIcon>& icon) {
        return icon ? icon->DisplayedAdInfo().PromotedAppId() : "";
    }
    /// The apps whose pictures the overlay shows, slot by slot; empty for a slot without one.
    static std::vector<std::string> OverlayApps() {
        std::vector<std::string> apps;
        for (std::size_t slot = 0; slot < Overlay()->Slots().size(); ++slot) {
            const auto& icon = slot < Overlay()->Ads().size() ? Overlay()->Ads()[slot] : nullptr;
            const bool visible = Overlay()->Slots()[slot]->Opacity() > 0;
            EXPECT_EQ(visible, icon && icon->IsReady()) << "slot " << slot;
            apps.push_back(visible ? AppOf(icon) : "");
        }
        return apps;
    }
};

TEST_F(Sample, SinglesAndOverlaySlotsShowDifferentAppsAndEmptySlotsStayInvisible) {
    LoadCached();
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
    for (const auto& slot : Overlay()->Slots())
        EXPECT_NEAR(slot->Widget().Size().x, 96 * 15 / 25.4, 0.1) << "15 mm at 96 DPI";
}

TEST_F(Sample, ABrokenPictureHoldsNoOtherSlotBackAndUnloadingLetsTheSlotsFillAgain) {
    LoadCached();
    // Every cached icon picture but that of the overlay's first slot is damaged, so the others fail after the restart.
    std::vector<std::string> pictures;
    for (const auto& icon : Overlay()->Ads()) {
        if (icon)
            pictures.push_back(icon->Asset());
    }
    for (const auto& single : Singles()) {
        if (single->Ad())
            pictures.push_back(single->Ad()->Asset());
    }
    ASSERT_EQ(pictures.size(), 4u);
    program.Restart();
    for (std::size_t at = 1; at < pictures.size(); ++at)
        base::ReplaceFile(pictures[at], "not a picture");
    Load();
    const std::vector<std::string> apps = OverlayApps();
    EXPECT_EQ(std::ranges::count_if(apps, [](const std::string& app) { return !app.empty(); }), 1);
    EXPECT_TRUE(Overlay()->Document()->Root()->IsDisplayed()) << "the failed slot is not waited for";
    for (const auto& single : Singles())
        EXPECT_FALSE(single->IsVisible()) << "a display whose picture failed stays hidden";

    Overlay()->UnloadAll();
    EXPECT_TRUE(Overlay()->Ads().empty());
    EXPECT_FALSE(Overlay()->Document()->Root()->IsDisplayed());
    Overlay()->ShowAll();
    program.StepSeconds(2);
    EXPECT_FALSE(Overlay()->Ads().empty()) << "filled afresh";
}

TEST_F(Sample, TheSquareHostShowsVideosAndForwardsTaps) {
    Load();
    const auto host = engine::Scene::Find("PromotionSample/square")->Get<Samples::NativeAdVideoPlayerSample>();
    ASSERT_TRUE(host);
    ASSERT_TRUE(host->IsShowingAd());
    ASSERT_TRUE(host->CurrentAd());
    const std::string first = host->CurrentAd()->DisplayedAdInfo().PromotedAppId();
    program.Tap("PromotionSample/square");
    ASSERT_TRUE(program.StepUntil([&] { return host->CurrentAd()->DisplayedAdInfo().PromotedAppId() != first; }, 5))
        << "a tap moves on to the next video";
}

} // namespace
} // namespace Halvern::CrossPromo
