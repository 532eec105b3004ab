/*
 * Checks how icons are handed out and what an icon does with its picture. The first test drives a
 * controller directly with made-up apps and a small host; the others use the Icons fixture and
 * take icons from the service or build them on files just written. Loading and animation go on
 * while a test steps the program, so tests step until a condition holds or for a fixed time, then
 * read the icon's state and the counters that Watch ties to its callbacks.
 */
#include "base/Clock.h"
#include "base/Files.h"
#include "engine/render/Texture.h"
#include "sdk/crosspromo/AssetsDownloadManager.h"
#include "sdk/crosspromo/icons/InteractiveIcon.h"
#include "sdk/crosspromo/icons/InteractiveIconsController.h"
#include "tests/sdk/crosspromo/CrossPromoTest.h"
#include "tests/sdk/crosspromo/GifFixtures.h"
#include "tests/sdk/crosspromo/PromotionsTest.h"

namespace Halvern::CrossPromo {
namespace {

using InteractiveIcons::InteractiveIcon;

/// The service's part for a controller of its own; every app may be shown.
struct Host : IAdUnitControllerHost {
    bool CanShowAd(const AdData&) override { return true; }
    // The return type is spelled out in full because the method of the same name hides the class
    // inside Host.
    Halvern::CrossPromo::AssetsDownloadManager& AssetsDownloadManager() override { return downloads; }
    const AdUnitConfiguration* GetAdUnitConfiguration(AdUnit) const override { return &configuration; }

    AdUnitConfiguration configuration;
    Halvern::CrossPromo::AssetsDownloadManager downloads;
};

/// A picture, downloaded or not.
ContentPtr Picture(const std::string& name, bool downloaded) {
    // A LocalUri is all that sets a downloaded picture apart. No file is written, so these icons
    // are only good for handing out, not for showing.
    auto asset = std::make_shared<Asset>();
    asset->RemoteUri = "https://promo.test/c/" + name + ".gif";
    if (downloaded)
        asset->LocalUri = "/cache/" + name + ".gif";
    return std::make_shared<Content>(nullptr, asset);
}

WaterfallEntry App(const std::string& name, std::vector<ContentPtr> contents) {
    WaterfallEntry entry;
    // One name serves as all three identifiers, so AppOf gives it back whichever of them the ad
    // reports.
    entry.internalId = entry.bundleId = entry.displayName = name;
    entry.targetPlacement = "default";
    entry.contents = std::move(contents);
    entry.adUnit = AdUnit::InteractiveIcon;
    return entry;
}

std::string AppOf(const std::shared_ptr<IAd>& icon) {
    // A missing icon reads "none", so a failed comparison says so where following a null pointer
    // would crash.
    return icon ? icon->DisplayedAdInfo().PromotedAppId() : "none";
}

TEST_F(CrossPromoTest, IconsGoToAppsNotOnScreenAndTheSearchGoesRoundTheQueueOnce) {
    Start();
    // Declared before the controller built on it, so that it is destroyed after it.
    Host host;
    InteractiveIconsController controller(host);
    EXPECT_EQ(controller.GetAdForPlacement("default"), nullptr) << "no queues yet";
    // The first app's next picture is not downloaded, so once it has moved on it is never ready again.
    controller.SetWaterfallsData({App("a", {Picture("a1", true), Picture("a2", true), Picture("a3", false)}),
                                  App("b", {Picture("b1", true)}), App("c", {Picture("c1", true)})});
    std::vector<std::shared_ptr<IAd>> icons;
    // The entries target "default", yet a request for another placement is served from them too,
    // and the icon reports the placement that was asked for.
    for (int i = 0; i < 3; ++i)
        icons.push_back(controller.GetAdForPlacement("elsewhere"));
    EXPECT_EQ(AppOf(icons[0]), "a");
    EXPECT_EQ(AppOf(icons[1]), "b");
    EXPECT_EQ(AppOf(icons[2]), "c");
    EXPECT_EQ(dynamic_cast<InteractiveIcon&>(*icons[0]).Asset(), "/cache/a1.gif");
    EXPECT_EQ(icons[0]->DisplayedAdInfo().PlacementIdentifier(), "elsewhere");

    EXPECT_EQ(controller.GetAdForPlacement("default"), nullptr) << "every app is on screen";
    // The icons of a and c stay on screen, so the next search has to pass over both and hand out
    // b's only picture again.
    icons[1]->Destroy();
    EXPECT_EQ(AppOf(controller.GetAdForPlacement("default")), "b") << "a destroyed icon's app comes back";
}

/// Icons from the shipped replies, and icons of pictures that a test writes.
struct Icons : PromotionsTest {
    // The counters add up over all icons a test watches, so with several icons they are totals. A
    // null icon passes through, which leaves the check for it to the test.
    std::shared_ptr<InteractiveIcon> Watch(std::shared_ptr<InteractiveIcon> icon) {
        if (icon) {
            icon->Shown += [this] { ++shown; };
            icon->ShowFailed += [this] { ++failed; };
            icon->Clicked += [this] { ++clicked; };
        }
        return icon;
    }
    // Builds the icon directly, without a controller. The name makes both the file and the icon's
    // id, so icons used side by side need different names, or the second would replace the first
    // one's file.
    std::shared_ptr<InteractiveIcon> OfFile(const std::string& name, std::string_view bytes) {
        const std::string path = program.DataFolder() + "/" + name;
        base::ReplaceFile(path, bytes);
        return Watch(std::make_shared<InteractiveIcon>("icon-" + name, path, DisplayedAdInfo(), nullptr));
    }
    /// Two frames of 2 x 2 pixels, red then green.
    static std::string TwoFrames(int firstDelay, int secondDelay) {
        using Codecs::test::GifWriter;
        // Delays are in hundredths of a second, so 10 means 100 ms. Both images cover the whole
        // screen, so no red is left in the second frame.
        return GifWriter(2, 2)
            .Control(firstDelay)
            .Image({0, 0, 2, 2}, {1, 1, 1, 1})
            .Control(secondDelay)
            .Image({0, 0, 2, 2}, {2, 2, 2, 2})
            .End();
    }

    int shown = 0, failed = 0, clicked = 0;
};

TEST_F(Icons, AShippedIconShowsOnceItsPictureLoadsAndReportsOneImpression) {
    Start();
    ASSERT_TRUE(Service()->IsAdAvailable(AdUnit::InteractiveIcon));
    const auto icon = Watch(Service()->GetAd<InteractiveIcon>());
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->Asset().ends_with(".gif")) << icon->Asset();
    EXPECT_EQ(icon->Tex(), nullptr);
    icon->Show();
    ASSERT_TRUE(program.StepUntil([&] { return shown == 1; }, 5));
    EXPECT_TRUE(icon->IsVisible());
    EXPECT_TRUE(icon->IsReady());
    // Shown does not mean that the animation runs yet, so its start is waited for separately.
    ASSERT_TRUE(program.StepUntil([&] { return icon->Display()->IsAnimating(); }, 5));
    EXPECT_GT(icon->Display()->Frames().size(), 1u);
    auto& controller = dynamic_cast<AdUnitControllerBase&>(Service()->GetAdUnitController(AdUnit::InteractiveIcon));
    // Read after the icon was handed out and compared again after the impression, to show that the
    // impression does not move the queue a second time.
    const int position = controller.FindQueue("default")->CurrentAdIndex();
    icon->Impress();
    program.StepSeconds(1);
    EXPECT_EQ(Recorded("impression", "interactiveIcons").size(), 1) << "once, however often it is asked";
    EXPECT_EQ(controller.FindQueue("default")->CurrentAdIndex(), position)
        << "the queue moved on when the icon was handed out";

    icon->Click();
    ASSERT_TRUE(program.StepUntil([&] { return clicked == 1; }, 5));
    EXPECT_TRUE(icon->DisplayedAdInfo().AlreadyClicked());
    EXPECT_EQ(Recorded("click", "interactiveIcons").size(), 1);
    icon->Destroy();
    EXPECT_TRUE(icon->IsUnloaded());
    EXPECT_EQ(icon->Tex(), nullptr) << "its textures are let go";
}

TEST_F(Icons, TheIconsOfABulkRequestPromoteDifferentApps) {
    Start();
    std::vector<std::shared_ptr<InteractiveIcon>> icons;
    for (int round = 0; round < 6; ++round) {
        // Each icon handed out moves the queue on, and the next app's picture is fetched then.
        icons.push_back(Service()->GetAd<InteractiveIcon>());
        program.StepSeconds(1);
    }
    // The set drops repeats, so its size matches the count only if no app came twice.
    std::set<std::string> apps;
    int handedOut = 0;
    for (const auto& icon : icons) {
        if (icon) {
            ++handedOut;
            apps.insert(AppOf(icon));
        }
    }
    EXPECT_EQ(int(apps.size()), handedOut) << "each app once";
    EXPECT_GE(handedOut, 4) << "enough for the four slots of an overlay";
    // The sixth request must come back empty, so at most five icons are handed out.
    EXPECT_EQ(icons.back(), nullptr) << "not the installed app";
}

TEST_F(Icons, AStillPictureOnlyLoadsOnceAndABrokenOneFails) {
    Start();
    const auto still = OfFile("still.png", engine::Bitmap::Filled(3, 3, {1, 0, 0, 1}).EncodePng());
    const auto broken = OfFile("broken.png", "not a picture");
    // Both icons feed the same counters, so one success and one failure must leave each of them at
    // 1.
    still->Show();
    broken->Show();
    program.StepSeconds(1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(still->IsVisible());
    EXPECT_FALSE(broken->IsVisible());
    ASSERT_TRUE(still->Tex());
    EXPECT_EQ(still->Tex()->Width(), 3);
    EXPECT_TRUE(still->Display()->Frames().empty()) << "no animation for a picture that is no GIF";
    EXPECT_FALSE(still->IsReady() && broken->IsReady());
}

TEST_F(Icons, AnAnimationShowsEachFrameForItsOwnDelay) {
    Start();
    // Delays of 100 ms and 500 ms lie so far apart that mixing them up would miss the tolerance of
    // 0.04 s below.
    const auto icon = OfFile("cycle.gif", TwoFrames(10, 50));
    icon->Show();
    ASSERT_TRUE(program.StepUntil([&] { return icon->Display()->IsAnimating(); }, 5));
    EXPECT_EQ(shown, 1) << "the still decoder reads the first frame";
    const auto& frames = icon->Display()->Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].delayInMilliseconds, 100);
    std::vector<std::pair<double, std::shared_ptr<engine::Texture>>> switches;
    auto last = icon->Tex();
    // A switch is a change of texture pointer. If none comes in time the loop ends early, and the
    // size check after it reports that.
    while (switches.size() < 4 && program.StepUntil([&] { return icon->Tex() != last; }, 2)) {
        last = icon->Tex();
        switches.emplace_back(base::Clock::Time(), last);
    }
    ASSERT_EQ(switches.size(), 4u);
    EXPECT_EQ(switches[0].second, frames[1].texture) << "the first switch shows the second frame";
    EXPECT_EQ(switches[1].second, frames[0].texture);
    // The time between two switches is how long the frame put up by the first of them stayed.
    // switches[0] puts up the second frame, so 0.5 s is due, then 0.1 s for the first frame. The
    // wait before switches[0] is not checked, as its start was not noted.
    EXPECT_NEAR(switches[1].first - switches[0].first, 0.5, 0.04);
    EXPECT_NEAR(switches[2].first - switches[1].first, 0.1, 0.04);
    EXPECT_NEAR(switches[3].first - switches[2].first, 0.5, 0.04);
}

TEST_F(Icons, AnIconDestroyedWhileLoadingStaysQuiet) {
    Start();
    // A picture that is read before the loading routine first waits is shown at once, within Show.
    int early = 0;
    for (const bool gif : {false, true}) {
        const auto icon = gif ? OfFile("early.gif", TwoFrames(5, 5))
                              : OfFile("early.png", engine::Bitmap::Filled(2, 2, {0, 0, 1, 1}).EncodePng());
        icon->Show();
        // Either outcome is allowed here: 0 while loading is still under way, 1 if the icon called
        // back within Show. After Destroy the sum must stay at this value.
        const int atShow = shown + failed;
        early += atShow > 0 ? 1 : 0;
        icon->Destroy();
        program.StepSeconds(1);
        EXPECT_EQ(shown + failed, atShow) << "no callback after the display was let go";
        EXPECT_EQ(icon->Tex(), nullptr);
        EXPECT_TRUE(icon->Display()->Frames().empty());
        EXPECT_FALSE(icon->Display()->IsAnimating());
        EXPECT_FALSE(icon->IsVisible());
        // Cleared so that the next round's sum starts from zero again.
        shown = failed = 0;
    }
    // An icon that was shown before Destroy may have reported its impression by then, so the
    // absence of impressions is checked only if neither icon called back early.
    if (early == 0) {
        EXPECT_TRUE(Recorded("impression", "interactiveIcons").empty());
    }
}

TEST_F(Icons, ADamagedOrOversizedAnimationKeepsOnlyTheFramesBeforeTheDamage) {
    Start();
    using Codecs::test::GifWriter;
    // Six bytes off the end leave the second image's descriptor and code size but none of its
    // data, so just the first frame is complete.
    const std::string whole = TwoFrames(10, 10);
    const struct {
        const char* name;
        std::string bytes;
        std::size_t frames;
    } cases[] = {
        {"cut.gif", whole.substr(0, whole.size() - 6), 1},
        // A few bytes that declare a screen far larger than any icon.
        {"huge.gif", GifWriter(65535, 65535).Control(10).Image({0, 0, 2, 2}, {1, 1, 1, 1}).End(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto icon = OfFile(c.name, c.bytes);
        icon->Show();
        // A fixed time is stepped because the case without frames never starts an animation that
        // could be waited for.
        program.StepSeconds(2);
        EXPECT_EQ(icon->Display()->Frames().size(), c.frames);
        // A single surviving frame still counts as animating; with no frames there is no
        // animation.
        EXPECT_EQ(icon->Display()->IsAnimating(), c.frames > 0);
        icon->Destroy();
        shown = failed = 0;
    }
}

} // namespace
} // namespace Halvern::CrossPromo
