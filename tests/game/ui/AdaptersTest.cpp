/*
 * Plays the game from its start and checks what passes between it and the services around it: gift
 * boxes, the rating prompt, analytics, attribution, the promotion stand and the posters. A test
 * drives the program by steps, walks and taps, then reads either the game's own state or the lines
 * that a device record holds for one service. Waits are shortened by raising the clock's scale or
 * moving the calendar, so the change, the step and the expectation have to stay in that order.
 */
#include "engine/render/WorldText.h"
#include "engine/scene/Application.h"
#include "game/core/clock/GameTimeManager.h"
#include "game/store/cardboxes/CardboxGeneral.h"
#include "game/store/world/Environment.h"
#include "game/ui/analytics/AnalyticsManager.h"
#include "game/ui/giftbox/GiftBoxManager.h"
#include "game/ui/rateus/RateUsManager.h"
#include "sdk/core/Core.h"
#include "sdk/services/firebase/IFirebaseService.h"
#include "standins/device/DeviceRecord.h"
#include "tests/game/core/CoreTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains, testing::ElementsAre, testing::Not;

struct Adapters : CoreTest {
    // Builds the record anew at each call, so lines written by a later step are seen only by
    // asking again.
    static std::vector<std::string> Record(const char* name) { return standins::DeviceRecord(name).Lines(); }
    static Ref<CardboxGeneral> Gift() { return Environment::Instance()->GetGiftBoxCardbox(); }
};

TEST_F(Adapters, AGiftOnTheFirstDayIsFreeAndLaterOnesStillCome) {
    Play();
    const Ref<GiftBoxManager> gifts = GiftBoxManager::Instance();
    // The limit is tested from both sides: four checkouts bring no gift, five bring the first.
    gifts->OnCheckout(4);
    EXPECT_FALSE(Gift());
    gifts->OnCheckout(5);
    // The box is held by its own reference because it outlives its time as a gift: after the tap
    // the same object still answers, but no longer as a gift box.
    const Ref<CardboxGeneral> first = Gift();
    program.WalkTo(first->Object());
    program.AimAt(first->Object());
    program.TapAt({640, 360});
    program.StepSeconds(0.3);
    EXPECT_FALSE(first->IsGiftBox());

    const auto record = Save().LoadGiftBoxData();
    // Day 0 means that the next gift is due on the running day. Only then does moving the time of
    // day below reach its moment.
    ASSERT_EQ(record->NextSpawnDay, 0);
    GameTimeManager::Instance()->SetCurrentTime(record->NextSpawnTimeOfDay);
    program.Step(2);
    EXPECT_TRUE(Gift());

    // One stepped second at a scale of 100 makes a hundred scaled seconds, which is past the
    // ninety.
    Clock::SetTimeScale(100);
    program.StepSeconds(1);
    EXPECT_FALSE(Gift()) << "an unclaimed gift goes after ninety seconds";
}

TEST_F(Adapters, ALaterGiftWaitsForTheVideoThatClaimsIt) {
    Play();
    program.StepSeconds(2);
    const Ref<GiftBoxManager> gifts = GiftBoxManager::Instance();
    // The first gift opens without a video, so one is spawned and removed here to make the random
    // one a later gift.
    gifts->SpawnInitialGiftBox();
    gifts->DespawnActiveGiftBox();
    gifts->SpawnRandomGiftBox();
    const Ref<CardboxGeneral> second = Gift();
    program.WalkTo(second->Object());
    program.AimAt(second->Object());
    program.TapAt({640, 360});
    program.StepSeconds(0.3);
    ASSERT_TRUE(program.Sees("TestAd"));

    // The same hundred scaled seconds that removed the unclaimed gift in the test before must
    // leave this one alone. The scale goes back to 1 before the video runs on and is closed.
    Clock::SetTimeScale(100);
    program.StepSeconds(1);
    Clock::SetTimeScale(1);
    ASSERT_TRUE(second) << "the ninety seconds stand still while the video plays";
    program.StepSeconds(5);
    program.Tap("TestAd/close");
    program.StepSeconds(1.2);
    EXPECT_FALSE(second->IsGiftBox());
    EXPECT_FALSE(Gift());
}

TEST_F(Adapters, TheRatingPromptBacksOffAndEndsOnceThePlayerHasRated) {
    Play();
    const Ref<RateUsManager> prompt = RateUsManager::Instance();
    // Checkouts and calendar move before OnCheckout, the call after which the window may appear.
    // Both add up from one use of this helper to the next, so the order of the expectations below
    // is part of the test.
    const auto asksAfter = [&](int checkouts, double hours) {
        Save().IncreaseCheckouts(checkouts);
        program.Clock().MoveCalendar(TimeSpan::FromHours(hours).ticks);
        prompt->OnCheckout();
        program.StepSeconds(0.3);
        return program.Sees("RateUsWindowScreen");
    };
    EXPECT_FALSE(asksAfter(5, 48));
    // Five checkouts and two days did not bring the window; a resolved level-up does. It stops the
    // clock while it is up, and closing it has to set the scale back to 1.
    prompt->OnLevelUpResolved();
    EXPECT_EQ(Clock::TimeScale(), 0);
    program.Tap("RateUsWindowScreen/close");
    EXPECT_EQ(Clock::TimeScale(), 1);

    // After the refusal five checkouts with 23 hours are too early. Two more hours make 25 and
    // suffice without another checkout, so it was the time that was lacking.
    EXPECT_FALSE(asksAfter(5, 23));
    EXPECT_TRUE(asksAfter(0, 2));
    program.Tap("RateUsWindowScreen/yes");
    program.Tap("RateUsWindowScreen/rate");
    program.Tap("ReviewSheet/star5");
    EXPECT_THAT(Record("review"), Contains("rated 5"));
    prompt->OnLevelUpResolved();
    EXPECT_FALSE(asksAfter(50, 1000));
}

TEST_F(Adapters, ARefusalStopsTheGamesAnalyticsAlsoAtTheNextStart) {
    Play();
    // The numbers mark the moment of each report: 30 before the refusal, 29 after it in the same
    // run, 28 after a restart. Finding 30 proves that the record works at all.
    AnalyticsManager::ReportDayStart(30);
    Game().ShowGDPRFromOptions();
    program.Tap("ConsentScreen/deny");
    program.StepSeconds(0.2);
    AnalyticsManager::ReportDayStart(29);

    program.Restart();
    program.Step();
    AnalyticsManager::ReportDayStart(28);
    EXPECT_THAT(Record("game-analytics"), testing::AllOf(Contains("design DAY_30"), Not(Contains("design DAY_29")),
                                                         Not(Contains("design DAY_28"))));
    EXPECT_EQ(Record("tenjin").back(), "connect googleplay opted out without imei");

    // Attribution connects again each time the player comes back to the game.
    const auto connects = [] {
        return std::ranges::count(Record("tenjin"), "connect googleplay opted out without imei");
    };
    // The starts have already written such lines, so the test compares with the count before the
    // focus was lost.
    const auto before = connects();
    program.SetFocus(false);
    program.Step();
    program.SetFocus(true);
    program.Step();
    EXPECT_EQ(connects(), before + 1);
}

TEST_F(Adapters, TheAttributionProviderKnowsThePlayerByTheAnalyticsIdFromEveryStart) {
    // Consent is known at every start here, so the provider starts before the analytics plug-in has answered.
    Play();
    Restart();
    const std::string handed =
        "setCustomerUserId " + Halvern::Core::GetService<Halvern::Firebase::IFirebaseService>()->AppInstanceId();
    std::vector<std::vector<std::string>> starts;
    // Cuts the record into one group per start. A line that begins with "initSDK" opens a new
    // group, and lines before the first one are dropped.
    for (const std::string& line : Record("appsflyer")) {
        if (line.starts_with("initSDK"))
            starts.emplace_back();
        if (!starts.empty())
            starts.back().push_back(line);
    }
    ASSERT_EQ(starts.size(), 2u);
    for (const std::vector<std::string>& lines : starts) {
        // The two checks belong together: one id is handed over per start, and it is the analytics
        // id.
        EXPECT_THAT(lines, Contains(testing::StartsWith("setCustomerUserId")).Times(1));
        EXPECT_THAT(lines, Contains(handed)) << testing::PrintToString(lines);
    }
}

TEST_F(Adapters, ThePromotionStandAsksBeforeItOpensTheStorePage) {
    engine::RecordDatabase save = Veteran();
    Put(save, "GameRuns", 4); // It stands from the fourth run on.
    Play(save);
    program.StepSeconds(1);
    const Ref<SceneObject> stand = program.FindAll("PromoStand").at(0);
    EXPECT_EQ(stand->GetInChildren<engine::WorldText>()->Text(), "Zelvora Station");
    std::vector<std::string> opened;
    engine::Application::UrlOpened() += [&](const std::string& url) { opened.push_back(url); };
    const auto promotionEvents = [] {
        std::vector<std::string> events = Record("game-analytics");
        std::erase_if(events, [](const std::string& line) { return !line.starts_with("design CROSS_"); });
        return events;
    };

    // Rejecting records only the question, accepting records the question and the station. That
    // makes three events but a single opened page.
    program.WalkTo(*stand, 2);
    for (const char* answer : {"reject", "accept"}) {
        program.AimAt(*stand);
        program.TapAt(Vec2(640, 360));
        program.Tap(std::string("ModalWindowScreen/") + answer);
        program.StepSeconds(0.5);
    }
    EXPECT_THAT(promotionEvents(),
                ElementsAre("design CROSS_ZELVORA_ASK", "design CROSS_ZELVORA_ASK", "design CROSS_ZELVORA_STATION"));
    EXPECT_THAT(opened, ElementsAre("https://store.test/apps/zelvora-station"));
}

TEST_F(Adapters, APosterOpensItsAdOnlyFromCloseBy) {
    Play();
    program.StepSeconds(1);
    const Ref<SceneObject> poster = program.FindAll("PosterLeft/Surface").at(0);
    // The record keeps its lines between the two rounds. The far place comes first and must leave
    // no click, so the one counted afterwards was made from close by.
    for (const auto& [x, clicks] : {std::pair(0.0f, 0), std::pair(-4.0f, 1)}) {
        program.WalkTo({x, 0, 4.9f});
        program.AimAt(poster->Position());
        // Each tap looks at one of the two posters.
        program.TapAt({700, 100});
        program.TapAt({700, 100});
        program.TapAt({640, 360});
        EXPECT_THAT(Record("gadsme"), Contains("click Surface").Times(clicks));
    }
}

} // namespace
} // namespace game
