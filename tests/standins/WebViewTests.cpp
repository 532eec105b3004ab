/*
 * Shows promotion pages, banners and a list of further games through the plugin's Java classes,
 * taps on them and compares the events that reach a listener. Events come in later frames, never
 * inside a call, so a test shows something, steps the program through Events() and checks the
 * strings gathered since the last look. Show() demands that this list be empty, so a test has to
 * collect earlier events before it steps on to another page. Failures appear in two ways: a page
 * that cannot be drawn reports shown False, while a wrong call or a failing web view throws
 * JavaError.
 */
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/text/Text.h"
#include "engine/http/Http.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Image.h"
#include "platform/CrossPromotionPlugin.h"
#include "platform/bridge/Bridge.h"
#include "standins/device/DeviceRecord.h"
#include "standins/server/LoopbackServer.h"
#include "standins/server/PromotionServer.h"
#include "standins/webview/WebViewStandIn.h"
#include "tests/support/Program.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace standins {
namespace {

namespace plugin = platform::crosspromotion;
using base::Json;
using platform::Bridge, platform::JavaArguments, platform::JavaObject, platform::JavaObjectPtr;
using testing::ElementsAre, testing::IsEmpty;

std::string Creative(const std::string& file) {
    return engine::Resources::Locate("crosspromo/" + file);
}

/// The contents that the full-screen formats hand over, with the picture's path escaped as an address.
std::string FullScreenContents(const std::string& picture) {
    return Json(Json::Object{{"$asset_path_0$", "file://" + base::ReplaceAll(picture, " ", "%20")},
                             {"document.getElementById('main_video').pause();", "\n"},
                             {"$platform_name$", "googlePlay"}})
        .Dump();
}

struct WebViewTest : testing::Test {
    WebViewTest() {
        // An event becomes "id name value" with single spaces between. When the value is empty the
        // trailing space remains, which is why expected strings such as "a1 hidden " end in one.
        listener->Define(plugin::OnAdEventReceived, [this](const JavaArguments& arguments) {
            events.push_back(
                fmt::format("{} {} {}", arguments.at(0).AsText(), arguments.at(1).AsText(), arguments.at(2).AsText()));
        });
    }

    /// Shows a page as the full-screen formats do: the listener follows the show call.
    void Show(const char* className, const char* method, const std::string& adId, const std::string& page,
              const std::string& contents) {
        // Setting the listener after the show call loses nothing, because the first event waits
        // for a later frame. If events were sent from within the call, the check below would fail.
        Bridge::Class(className)->Call(method, adId, Creative(page), contents);
        Bridge::Class(className)->Call("SetAdEventListener", listener);
        EXPECT_THAT(events, IsEmpty()) << "no event arrives inside the calls";
    }
    /// The events that arrive within a few frames.
    std::vector<std::string> Events() {
        // The exchange hands over the gathered events and leaves the list empty, so each call
        // returns only what is new since the one before. Events gathered during StepSeconds or Tap
        // are included.
        program.Step(3);
        return std::exchange(events, {});
    }

    // Members are initialised in the order they are declared, so the server and web views are
    // installed before the listener object is made. The constructor's body, which defines the
    // callback, runs after both.
    test::Program program{[] {
        LoopbackServer::Install();
        InstallPromotionServer();
        InstallWebViews();
    }};
    JavaObjectPtr listener = JavaObject::Make();
    std::vector<std::string> events;
};

TEST_F(WebViewTest, AnInterstitialDrawsItsPageAndReportsTheTapsOnIt) {
    Show(plugin::WebViewInterstitial, "ShowInterstitial", "a1", "creatives/pinecart.html",
         FullScreenContents(Creative("creatives/pinecart_landscape.png")));
    EXPECT_THAT(Events(), ElementsAre("a1 shown True"));
    EXPECT_EQ(program.TextOf("WebViewPage/headline"), "Pine Cart Rally");
    EXPECT_EQ(program.TextOf("WebViewPage/install"), "Play free");
    EXPECT_EQ(program.TextOf("WebViewPage/tag"), "Test ad");
    // The picture and the install button report the same event, so a listener cannot tell which of
    // them was tapped.
    program.Tap("WebViewPage/creative");
    program.Tap("WebViewPage/install");
    EXPECT_THAT(Events(), ElementsAre("a1 click click", "a1 click click"));
    program.Tap("WebViewPage/close");
    EXPECT_THAT(Events(), ElementsAre("a1 hidden "));
    EXPECT_FALSE(program.Sees("WebViewPage"));
}

TEST_F(WebViewTest, ARewardIsEarnedBySeeingThePageLongEnoughEvenWhileTheGameStandsStill) {
    // With a time scale of 0 the game's own time stops, so the countdown can only finish if it
    // follows unscaled time.
    base::Clock::SetTimeScale(0);
    const std::string contents = FullScreenContents(Creative("creatives/tidepool_portrait.png"));
    Show(plugin::WebViewRewarded, "ShowRewarded", "r1", "creatives/tidepool.html", contents);
    EXPECT_THAT(Events(), ElementsAre("r1 shown True"));
    EXPECT_EQ(program.TextOf("WebViewPage/countdown"), "Reward in 5 s");
    // Closing after about 2 of the 5 seconds reports hidden False. The second page, closed after
    // 5.1 seconds, reports hidden True, so the value of a rewarded page's hidden event tells
    // whether the reward was earned.
    program.StepSeconds(2);
    program.Tap("WebViewPage/close");
    EXPECT_THAT(Events(), ElementsAre("r1 hidden False"));

    Show(plugin::WebViewRewarded, "ShowRewarded", "r2", "creatives/tidepool.html", contents);
    program.StepSeconds(5.1);
    EXPECT_EQ(program.TextOf("WebViewPage/countdown"), "Reward earned");
    program.Tap("WebViewPage/close");
    // Nothing was collected after the second Show, so the shown event is still waiting in front of
    // the hidden one.
    EXPECT_THAT(Events(), ElementsAre("r2 shown True", "r2 hidden True"));
}

TEST_F(WebViewTest, AVideoCreativeIsHandedToTheVideoPlayerOnceThereIsOne) {
    // The spaces in the name matter: the path is escaped on its way into the contents, and the
    // player below must receive it unescaped, exactly equal to clip.
    const std::string clip = program.DataFolder() + "/clip of a cart.mp4";
    base::ReplaceFile(clip, "not decoded here");
    Show(plugin::WebViewInterstitial, "ShowInterstitial", "v1", "creatives/pinecart.html", FullScreenContents(clip));
    EXPECT_THAT(Events(), ElementsAre("v1 shown True"));
    // Until a player is set, the page still opens and an icon takes the place of the moving
    // picture.
    EXPECT_EQ(program.FindAll("WebViewPage/picture").at(0)->Get<engine::Image>()->Picture(), "ui/icons/video");
    program.Tap("WebViewPage/close");
    EXPECT_THAT(Events(), ElementsAre("v1 hidden "));

    std::vector<std::string> played;
    SetCreativeVideoPlayer([&](const std::string& file, base::Ref<engine::Image> picture) {
        played.push_back(file);
        // One pixel of four bytes is enough of a frame, as the test only asks which file the
        // player was given.
        picture->SetPixels(1, 1, std::vector<std::uint8_t>{255, 0, 0, 255});
    });
    Show(plugin::WebViewRewarded, "ShowRewarded", "v2", "creatives/pinecart.html", FullScreenContents(clip));
    EXPECT_THAT(Events(), ElementsAre("v2 shown True"));
    EXPECT_THAT(played, ElementsAre(clip));
}

TEST_F(WebViewTest, APageThatCannotBeDrawnReportsThatItWasNotShown) {
    const std::string picture = FullScreenContents(Creative("creatives/pinecart_landscape.png"));
    const std::string broken = program.DataFolder() + "/broken.png";
    // The hex escape ends after 89 because P is not a hex digit. The file begins like a PNG but
    // has no image data, so it exists and yet cannot be decoded.
    base::ReplaceFile(broken, "\x89PNG but no more");
    const struct {
        std::string page, contents;
    } cases[] = {
        {"creatives/nothing.html", picture},
        {"creatives/pinecart.html", FullScreenContents("/nowhere/picture.png")},
        {"creatives/pinecart.html", FullScreenContents(broken)},
        {"creatives/pinecart.html", "not json"},
        {"creatives/pinecart.html", R"({"$asset_path_0$": 7})"},
        {"replies/moregames.json", picture},
    };
    // Each case breaks one thing: the page, the picture's path, the picture's data, the contents'
    // syntax, the type of a value, or the kind of file used as the page. All use the id x one
    // after another, so a failed page must not block the next attempt.
    for (const auto& c : cases) {
        Bridge::Class(plugin::WebViewInterstitial)
            ->Call("ShowInterstitial", "x", engine::Resources::Find("crosspromo/" + c.page), c.contents);
        Bridge::Class(plugin::WebViewInterstitial)->Call("SetAdEventListener", listener);
        EXPECT_THAT(Events(), ElementsAre("x shown False")) << c.page << " " << c.contents;
        EXPECT_FALSE(program.Sees("WebViewPage"));
    }
    Show(plugin::WebViewInterstitial, "ShowInterstitial", "a1", "creatives/pinecart.html", picture);
    // No frame passes between the two Show calls, so the list is still empty at the second one's
    // check. The interstitial holds the screen, and the rewarded page is refused although it is of
    // another class.
    Show(plugin::WebViewRewarded, "ShowRewarded", "r1", "creatives/pinecart.html", picture);
    EXPECT_THAT(Events(), ElementsAre("a1 shown True", "r1 shown False")) << "one full-screen page at a time";
}

TEST_F(WebViewTest, APageOfSeveralAppsReportsEachAppsImpressionAndClick) {
    Show(plugin::WebViewInterstitial, "ShowInterstitial", "s1", "creatives/split.html", FullScreenContents(""));
    const std::vector<std::string> shown = Events();
    // Stops the test before the elements are indexed, since reading past the end of a vector is
    // undefined.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "s1 shown True");
    // Cutting off the prefix "s1 impression ", 14 characters long, leaves the JSON that the event
    // carries as its value.
    const Json impression = Json::Parse(shown[1].substr(std::string("s1 impression ").size()));
    ASSERT_EQ(impression["data"].AsArray().size(), 3u);
    EXPECT_EQ(impression["data"].AsArray()[0]["platformId"], Json("com.halvernplay.tidepool"));
    // The campaign placeholder reaches the listener unfilled, braces included.
    EXPECT_THAT(impression["data"].AsArray()[1]["links"].AsArray()[0].AsText(),
                testing::StartsWith("https://promo.test/track/click?app=lanternkeep&unit=split&c={CAMPAIGN_ID}"));

    // Tiles count from 0, as the impression's data does, so tile 1 is the lanternkeep entry, and
    // its click must carry the same links as data[1].
    program.Tap("WebViewTile#1");
    const std::vector<std::string> clicked = Events();
    ASSERT_EQ(clicked.size(), 1u);
    const Json click = Json::Parse(clicked[0].substr(std::string("s1 click ").size()));
    EXPECT_EQ(click["platformId"], Json("com.halvernplay.lanternkeep"));
    EXPECT_EQ(click["links"], impression["data"].AsArray()[1]["links"]);
}

TEST_F(WebViewTest, TheMoreGamesPageMarksTheInstalledAppsAndSpeaksItsOwnRecords) {
    // The whitelist is a single string of packages separated by a comma and a space. Its order
    // does not set the order of the tiles: gearworks comes first here but is the last tile.
    Show(plugin::WebViewMoreGames, "ShowMoreGames", "m1", "creatives/moregames.html",
         R"({"$whitelist_0$":"com.halvernplay.gearworks, com.halvernplay.pinecart"})");
    EXPECT_THAT(Events(), ElementsAre("m1 shown True",
                                      "m1 impression {\"type\":\"impression\",\"platformIds\":[\"com.halvernplay."
                                      "pinecart\",\"com.halvernplay.tidepool\",\"com.halvernplay.lanternkeep\","
                                      "\"com.halvernplay.skybakery\",\"com.halvernplay.gearworks\"]}"));
    // The tiles follow the order of platformIds above, so pinecart is tile 0 and gearworks tile 4.
    // Those two are in the whitelist and are the only ones marked.
    std::vector<bool> installed;
    for (int i = 0; i < 5; ++i)
        installed.push_back(program.Sees(fmt::format("WebViewTile#{}/installed", i)));
    EXPECT_THAT(installed, ElementsAre(true, false, false, false, true));
    program.Tap("WebViewTile#2");
    program.Tap("WebViewPage/close");
    EXPECT_THAT(Events(),
                ElementsAre(R"(m1 click {"type":"click","platformId":"com.halvernplay.lanternkeep"})", "m1 hidden "));
}

TEST_F(WebViewTest, ABannerThatIsReplacedHearsThatItWasOverriddenAndUnloaded) {
    const JavaObjectPtr banner = Bridge::Class(plugin::WebViewBanner);
    banner->Call("Initialize");
    // The listener is set once, before anything is shown, and goes on to hear the events of both
    // banners.
    banner->Call("SetAdEventListener", listener);
    const auto show = [&](const char* adId, const std::string& picture) {
        banner->Call("ShowBanner", adId, Creative("templates/banner-container.html"),
                     Json(Json::Object{{"$asset_path_0$", "file://" + Creative(picture)}}).Dump());
    };
    show("b1", "creatives/skybakery_banner.png");
    EXPECT_THAT(Events(), ElementsAre("b1 shown True"));
    program.Tap("WebViewBanner/banner");
    EXPECT_THAT(Events(), ElementsAre("b1 click "));
    // A cached file's name is given to the banner as it stands, "?" and "%" included.
    const std::string cached = program.DataFolder() + "/banner?v=2%20.png";
    std::filesystem::copy_file(Creative("creatives/gearworks_banner.png"), cached);
    banner->Call("ShowBanner", "b2", Creative("templates/banner-container.html"),
                 Json(Json::Object{{"$asset_path_0$", "file://" + cached}}).Dump());
    // The old banner's two events come before the new one's shown, each under its own id, so a
    // listener can let go of b1 before it hears of b2.
    EXPECT_THAT(Events(), ElementsAre("b1 override ", "b1 unloaded ", "b2 shown True"));
    // Hiding takes the banner off the screen but does not unload it: the unloaded event comes only
    // after UnloadBanner.
    banner->Call("HideBanner");
    EXPECT_THAT(Events(), ElementsAre("b2 hidden "));
    EXPECT_FALSE(program.Sees("WebViewBanner"));
    banner->Call("UnloadBanner");
    EXPECT_THAT(Events(), ElementsAre("b2 unloaded "));
    EXPECT_THAT(DeviceRecord("webviews").Lines(), testing::Contains("HideBanner"));
}

TEST_F(WebViewTest, AFailingWebViewOrAWrongCallThrowsFromTheCall) {
    // The first call passes a number where the page's path belongs, the second leaves out the
    // contents. Both must throw at once instead of reporting shown False later.
    EXPECT_THROW(Bridge::Class(plugin::WebViewBanner)->Call("ShowBanner", "b", 7, "{}"), platform::JavaError);
    EXPECT_THROW(Bridge::Class(plugin::WebViewInterstitial)->Call("ShowInterstitial", "a", "page.html"),
                 platform::JavaError);
    // These arguments have the right number and types, so the throw comes from the setting, which
    // takes effect without a restart.
    base::ReplaceFile(engine::Folders::Device() + "/settings.json", R"({"webviews": {"failing": true}})");
    EXPECT_THROW(Bridge::Class(plugin::WebViewRewarded)->Call("ShowRewarded", "r", "", "{}"), platform::JavaError);
}

/// The pictures are also kept in the folder that WEBVIEW_PICTURES names, to be looked at.
TEST_F(WebViewTest, PagesAreDrawnOverTheScreenWithTheirPictures) {
    // Lets half a second pass so that the page can settle, then reads the pixels back from the
    // saved PNG. The copy is made only when the variable is set, and overwriting lets a second run
    // use the same folder, where copy_file would otherwise throw.
    const auto shoot = [&](const std::string& name) {
        program.StepSeconds(0.5);
        const std::string file = program.DataFolder() + "/" + name + ".png";
        program.Screenshot(file);
        if (const char* folder = std::getenv("WEBVIEW_PICTURES"))
            std::filesystem::copy_file(file, std::string(folder) + "/" + name + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
        return engine::Bitmap::Decode(base::ReadFile(file));
    };
    // Adds up the differences of red, green and blue and ignores alpha. Differences of 0.03 in
    // each channel make 0.09 and still count as near; 0.04 in each make 0.12 and do not.
    const auto near = [](base::Color a, base::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.1f;
    };

    Show(plugin::WebViewInterstitial, "ShowInterstitial", "a1", "creatives/lanternkeep.html",
         FullScreenContents(Creative("creatives/lanternkeep_landscape.png")));
    const engine::Bitmap interstitial = shoot("webview-interstitial");
    EXPECT_TRUE(near(interstitial.At(1270, 700), base::Color::Hex(0xe39a26))) << "the page's own colour";
    EXPECT_FALSE(near(interstitial.At(640, 150), base::Color::Hex(0xe39a26))) << "the creative over it";
    program.Tap("WebViewPage/close");
    // The result is dropped on purpose: the call empties the list, which the next Show requires.
    Events();

    const JavaObjectPtr banner = Bridge::Class(plugin::WebViewBanner);
    banner->Call("ShowBanner", "b1", Creative("templates/banner-container.html"),
                 Json(Json::Object{{"$asset_path_0$", "file://" + Creative("creatives/gearworks_banner.png")}}).Dump());
    const engine::Bitmap bottom = shoot("webview-banner");
    // Compares two points of the same picture, one low and one further up, so the test need not
    // know the banner's colours.
    EXPECT_FALSE(near(bottom.At(640, 700), bottom.At(640, 300))) << "a banner at the bottom";

    Show(plugin::WebViewMoreGames, "ShowMoreGames", "m1", "creatives/moregames.html",
         R"({"$whitelist_0$":"com.halvernplay.gearworks"})");
    const engine::Bitmap moreGames = shoot("webview-moregames");
    // The point lies 4 pixels from the left edge, where the page's background is expected and not
    // a tile.
    EXPECT_TRUE(near(moreGames.At(4, 700), base::Color::Hex(0x2b2d42)));
    program.Tap("WebViewPage/close");
    banner->Call("UnloadBanner");
    Events();

    Show(plugin::WebViewRewarded, "ShowRewarded", "s1", "creatives/split.html", FullScreenContents(""));
    const engine::Bitmap split = shoot("webview-split-rewarded");
    EXPECT_TRUE(near(split.At(4, 700), base::Color::Hex(0x264653)));
}

} // namespace
} // namespace standins
