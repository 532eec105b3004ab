/*
 * Tests a promoted video that plays into a texture supplied by the host: automatic and manual
 * play, argument checks, impressions, delays and clicks. Get fetches a square from the running
 * service, so Start has to come first, and ties its events to the fixture's counters; Show then
 * plays it on the fixture's host and texture. Tests that loop over settings restart the program
 * after each round, make a new host and reset the counters they check.
 */
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoPlayer.h"
#include "sdk/crosspromo/embedded/EmbeddedSquare.h"
#include "tests/sdk/crosspromo/PromotionsTest.h"

namespace Halvern::CrossPromo {
namespace {

/// A square shown into a texture on an object of its own, with what it raised.
struct Squares : PromotionsTest {
    // Call it once for a square, since another call would attach the handlers again and count each
    // event twice. It returns null when no square is ready, which the tests assert against.
    std::shared_ptr<EmbeddedSquare> Get() {
        auto square = Service()->GetAd<EmbeddedSquare>();
        if (square) {
            square->Shown += [this] { ++shown; };
            square->Hidden += [this] { ++hidden; };
            square->Clicked += [this] { ++clicked; };
        }
        return square;
    }
    // The callback is counted apart from the Hidden event, so a test can check that a hide reaches
    // the host both ways.
    void Show(EmbeddedSquare& square) {
        square.Show(texture, host, [this](EmbeddedSquare&) { ++hideCallbacks; });
    }
    std::string PlayingApp(const EmbeddedSquare& square) const { return square.DisplayedAdInfo().PromotedAppId(); }

    Ref<engine::SceneObject> host = engine::SceneObject::Create("SquareHost");
    // Starts at 4 by 4, so a greater width later on proves that the video resized it.
    std::shared_ptr<engine::Texture> texture = std::make_shared<engine::Texture>(engine::Bitmap::Filled(4, 4, {}));
    int shown = 0, hidden = 0, clicked = 0, hideCallbacks = 0;
};

TEST_F(Squares, AutomaticModePlaysTheNextReadyVideoInTheSameTextureWithItsOwnImpression) {
    Start();
    ASSERT_TRUE(Service()->IsAdAvailable(AdUnit::EmbeddedSquare));
    const auto square = Get();
    ASSERT_TRUE(square);
    EXPECT_TRUE(square->IsVideo());
    EXPECT_TRUE(square->AssetUrl().ends_with(".mp4")) << square->AssetUrl();
    Show(*square);
    EXPECT_EQ(shown, 1) << "on the main thread the show is at once";
    const Ref<engine::VideoPlayer> player = square->Player();
    ASSERT_TRUE(player);
    EXPECT_EQ(host->Get<engine::VideoPlayer>(), player);
    // A looping video would never reach the end that brings on the next one.
    EXPECT_FALSE(player->IsLooping());
    const std::string first = PlayingApp(*square);
    const int version = texture->Version();
    program.StepSeconds(0.5);
    EXPECT_GT(texture->Version(), version) << "the video draws into the texture";
    EXPECT_GT(texture->Width(), 4);

    ASSERT_TRUE(program.StepUntil([&] { return shown == 2; }, 20));
    EXPECT_NE(PlayingApp(*square), first);
    EXPECT_EQ(square->Player(), player) << "one player for every video";
    EXPECT_EQ(player->TargetTexture(), texture);
    // The second impression needs time to reach the server; two videos shown make two records.
    program.StepSeconds(1);
    EXPECT_EQ(Recorded("impression", "embedded").size(), 2);
    EXPECT_EQ(hidden, 0);
}

TEST_F(Squares, ManualModeLoopsOrHidesAtTheEndOfItsVideo) {
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop);
        Start();
        // Made after Start, so the round plays on an object of the current run and not on one from
        // before the restart.
        host = engine::SceneObject::Create("SquareHost");
        const auto square = Get();
        ASSERT_TRUE(square);
        // Both settings go in before Show, because the player's looping is checked right after it.
        square->SetAutoDisplayNextCreation(false);
        square->SetLoopCreationInManualMode(loop);
        shown = hidden = hideCallbacks = 0;
        Show(*square);
        EXPECT_EQ(square->Player()->IsLooping(), loop);
        // Has to outlast the video: the round without a loop expects the player to be gone by
        // then, the other one expects it to be still playing.
        program.StepSeconds(15);
        if (loop) {
            EXPECT_EQ(shown, 1) << "no next video is asked for";
            EXPECT_EQ(hidden, 0);
            EXPECT_TRUE(square->Player()->IsPlaying());
            // A looping video does not end by itself, so this hide brings both rounds to the same
            // checks below: one event, one callback, a destroyed square.
            square->Hide();
        } else {
            EXPECT_EQ(shown, 1);
            EXPECT_FALSE(square->Player());
            EXPECT_FALSE(host->Get<engine::VideoPlayer>()) << "the player leaves the host";
        }
        program.Step(); // The removed player goes at the end of the frame.
        EXPECT_EQ(hidden, 1);
        EXPECT_EQ(hideCallbacks, 1);
        EXPECT_TRUE(square->IsDestroyed());
        program.Restart();
    }
}

TEST_F(Squares, ShowNamesTheFirstMissingArgumentAndStartsNothing) {
    Start();
    const auto square = Get();
    ASSERT_TRUE(square);
    const EmbeddedSquare::HideHandler handler = [](EmbeddedSquare&) {};
    // With all three missing the handler is named, so it is checked first. The other two rows
    // leave out one argument each, so they do not settle whether host or texture comes before the
    // other.
    const struct {
        bool texture, host, handler;
        const char* named;
    } cases[] = {
        {false, false, false, "hideElementDisplayingAdHandler"},
        {true, false, true, "host"},
        {false, true, true, "targetTexture"},
    };
    for (const auto& c : cases) {
        try {
            square->Show(c.texture ? texture : nullptr, c.host ? host : nullptr, c.handler ? handler : nullptr);
            // Reached when Show returns without throwing, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.named;
        } catch (const base::ArgumentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("'{}'", c.named)));
        }
    }
    EXPECT_FALSE(square->Player());
    EXPECT_EQ(shown, 0);
}

TEST_F(Squares, AHiddenSquareRefusesEverything) {
    Start();
    const auto square = Get();
    ASSERT_TRUE(square);
    Show(*square);
    square->Hide();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(hideCallbacks, 1);
    // These three throw to the caller, whereas the click below swallows the same misuse and logs
    // it. The refused Hide must not raise Hidden again.
    const std::function<void()> calls[] = {[&] { square->Hide(); }, [&] { Show(*square); }, [&] { square->Next(); }};
    for (const auto& call : calls)
        EXPECT_THROW(call(), base::InvalidOperationError);
    square->Click();
    EXPECT_EQ(program.TakeErrors("[CP] Exception during click."), 1) << "a click only logs it";
    EXPECT_EQ(clicked, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1) << "Hidden is raised once";
}

TEST_F(Squares, WithoutAutomaticImpressionsTheHostReportsThem) {
    Start();
    const auto square = Get();
    ASSERT_TRUE(square);
    // Has to come before Show, which would otherwise report the impression itself.
    square->SetAutoExecuteImpression(false);
    Show(*square);
    program.StepSeconds(1);
    EXPECT_TRUE(Recorded("impression", "embedded").empty());
    square->Impress();
    program.StepSeconds(1);
    EXPECT_EQ(Recorded("impression", "embedded").size(), 1);
}

TEST_F(Squares, DelayedNextWaitsThatLong) {
    Start();
    const auto square = Get();
    ASSERT_TRUE(square);
    Show(*square);
    square->DelayedNext(0);
    EXPECT_EQ(shown, 2) << "at once";
    // The steps close in on the delay from both sides: 0.4 s is too early for 0.5 s, and 0.4 + 0.2
    // = 0.6 s is past it.
    square->DelayedNext(0.5f);
    program.StepSeconds(0.4);
    EXPECT_EQ(shown, 2);
    program.StepSeconds(0.2);
    EXPECT_EQ(shown, 3);
}

TEST_F(Squares, AClickGoesToTheVideoThatWasClickedAndASecondOneWaits) {
    Start();
    const auto square = Get();
    ASSERT_TRUE(square);
    Show(*square);
    const std::string first = PlayingApp(*square);
    square->Click();
    EXPECT_EQ(clicked, 1);
    EXPECT_TRUE(square->IsClickPending());
    square->Click();
    EXPECT_EQ(clicked, 1) << "a click while one is pending is ignored";

    // The click's default behaviour moves on to the next video while the click is still under way.
    ASSERT_TRUE(program.StepUntil([&] { return shown == 2 && !square->IsClickPending(); }, 10));
    const std::string second = PlayingApp(*square);
    ASSERT_NE(second, first);
    EXPECT_FALSE(square->DisplayedAdInfo().AlreadyClicked()) << "the next video has not been clicked";
    square->Click();
    ASSERT_TRUE(program.StepUntil([&] { return !square->IsClickPending(); }, 10));
    const auto clicks = Recorded("click", "embedded");
    ASSERT_EQ(clicks.size(), 2);
    // Takes the part after the last dot: "com.x.zoo" gives "app=zoo". Without a dot rfind returns
    // npos, and npos + 1 wraps to 0, which keeps the whole id. The first click must name the first
    // app although the square has moved on since.
    EXPECT_THAT(clicks[0], testing::HasSubstr("app=" + first.substr(first.rfind('.') + 1)));
    EXPECT_THAT(clicks[1], testing::HasSubstr("app=" + second.substr(second.rfind('.') + 1)));
}

TEST_F(Squares, TheClickBehaviourIsConfigured) {
    const struct {
        const char* behaviour;
        bool hides;
        int shownAfter;
    } cases[] = {{"DoNothing", false, 1}, {"Hide", true, 1}, {"ShowNextVideo", false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // Set before Start, so that the service comes up with this behaviour.
        ConfigureCrossPromo(
            base::Json::Object{{"embeddedSquareConfiguration",
                                base::Json::Object{{"behaviourOnClick", c.behaviour}, {"nextVideoDelay", 0.25}}}});
        Start();
        host = engine::SceneObject::Create("SquareHost");
        shown = hidden = clicked = 0;
        const auto square = Get();
        ASSERT_TRUE(square);
        Show(*square);
        square->Click();
        EXPECT_EQ(clicked, 1);
        EXPECT_EQ(hidden, c.hides ? 1 : 0) << "on the click itself";
        // Twice the configured delay of 0.25 s, so a next video, where one is due, is already
        // showing.
        program.StepSeconds(0.5);
        EXPECT_EQ(shown, c.shownAfter);
        program.StepSeconds(3);
        program.Restart();
    }
}

} // namespace
} // namespace Halvern::CrossPromo
