#include "base/Files.h"
#include "base/MainThread.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Folders.h"
#include "sdk/crosspromo/webview/WebViewPlugin.h"
#include "standins/webview/WebViewStandIn.h"
#include "tests/sdk/core/SdkProgram.h"

#include <thread>

namespace Halvern::CrossPromo {
namespace {

using testing::ElementsAre, testing::IsEmpty;

struct WebViewBridge : testing::Test {
    WebViewBridge() { AfterFirstSceneLoad(); }

    AndroidCallbackHandler Handler() {
        return AndroidCallbackHandler(
            [this](const std::string& adId, const std::string& eventId, const std::string& data) {
                // The delegate marks an event that arrives off the main thread, so a wrong thread
                // shows up as a text difference in the expectations.
                events.push_back(
                    fmt::format("{} {} {}{}", adId, eventId, data, base::IsMainThread() ? "" : " (elsewhere)"));
            });
    }

    test::SdkProgram program{[](auto&) { standins::InstallWebViews(); }};
    std::vector<std::string> events;
};

TEST_F(WebViewBridge, EventsReachTheDelegateOnTheMainThreadAfterTheShowCall) {
    const ContentMap contents{
        {"$asset_path_0$", "file://" + engine::Resources::Locate("crosspromo/creatives/skybakery_landscape.png")},
        {"document.getElementById('main_video').pause();", "\n"},
        {"$platform_name$", "googlePlay"}};
    const AndroidCallbackHandler handler = Handler();
    WebViewPlugin::ShowRewarded("r1", engine::Resources::Locate("crosspromo/creatives/skybakery.html"),
                                WebViewPlugin::ContentsJson(contents));
    // Set after the show call and still in time for "shown", because events wait for a later
    // frame. The list is therefore still empty on the next line.
    WebViewPlugin::SetRewardedListener(handler);
    EXPECT_THAT(events, IsEmpty());
    program.Step(3);
    EXPECT_THAT(events, ElementsAre("r1 shown True"));

    // A plug-in that calls from a thread of its own is heard in the next frame, on the main thread.
    std::thread([&] { handler.Proxy()->Call("OnAdEventReceived", "r1", "click", "click"); }).join();
    EXPECT_EQ(events.size(), 1u);
    program.Step();
    EXPECT_THAT(events, ElementsAre("r1 shown True", "r1 click click"));
}

TEST_F(WebViewBridge, TheContentMapKeepsTheOrderItWasGivenIn) {
    // A sorted map would put $a$ first and fail here. The line break is written as a JSON escape.
    EXPECT_EQ(WebViewPlugin::ContentsJson({{"$b$", "file:///a%20b.png"}, {"pause();", "\n"}, {"$a$", ""}}),
              R"({"$b$":"file:///a%20b.png","pause();":"\n","$a$":""})");
}

TEST_F(WebViewBridge, AFailingPlugInCallReachesTheCaller) {
    base::ReplaceFile(engine::Folders::Device() + "/settings.json", R"({"webviews": {"failing": true}})");
    EXPECT_THROW(WebViewPlugin::ShowInterstitial("a", "page.html", "{}"), platform::JavaError);
    EXPECT_THROW(WebViewPlugin::InitializeBanner(), platform::JavaError);
}

TEST(WebViewEvents, OnlyTheWordTrueReadsAsTrue) {
    const struct {
        const char* data;
        // Case and white space around the word are ignored, but a space inside it is not, and 1 or
        // yes do not count as true.
        bool value;
    } cases[] = {{"True", true}, {" TRUE ", true}, {"true\n", true}, {"False", false}, {"1", false},
                 {"yes", false}, {"", false},      {"truer", false}, {"t rue", false}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadBooleanText(c.data), c.value) << '"' << c.data << '"';
}

TEST(WebViewEvents, ClickAndImpressionDataAreReadByMemberName) {
    const WebEventData click =
        WebEventData::FromJson(R"({"platformId":"com.halvernplay.tidepool","links":["https://a?x=1","https://b"]})");
    EXPECT_EQ(click.platformId, "com.halvernplay.tidepool");
    EXPECT_THAT(click.links, ElementsAre("https://a?x=1", "https://b"));
    // Unknown members are skipped, and missing ones leave their fields empty.
    EXPECT_EQ(WebEventData::FromJson(R"({"other":1})").platformId, "");

    const WebAppImpressEvent seen =
        WebAppImpressEvent::FromJson(R"({"data":[{"platformId":"a","links":["l"]},{"platformId":"b"}]})");
    ASSERT_EQ(seen.data.size(), 2u);
    EXPECT_EQ(seen.data[1].platformId, "b");
    EXPECT_THAT(seen.data[1].links, IsEmpty());
    EXPECT_THAT(WebAppImpressEvent::FromJson("{}").data, IsEmpty());

    // None of these is a complete JSON object: a bare word, empty text, an array, a cut-off object
    // and null all throw, unlike an object that merely lacks members.
    for (const char* data : {"click", "", "[1]", "{\"platformId\":", "null"})
        EXPECT_THROW(WebEventData::FromJson(data), base::Error) << data;
}

} // namespace
} // namespace Halvern::CrossPromo
