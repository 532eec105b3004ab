/*
 * Checks when the offer of an income bonus opens, moving the calendar for the waits of hours and
 * stepping the program for the short delay after a start.
 */
#include "game/core/economy/PlayerManager.h"
#include "tests/game/core/CoreTest.h"

namespace game {
namespace {

using IncomeBonusTest = CoreTest;

TEST_F(IncomeBonusTest, TheOfferWaitsForItsDelayAndForADayAfterTheLastBonusAndComesOnce) {
    Play();
    const auto moveHours = [&](double hours) { program.Clock().MoveCalendar(TimeSpan::FromHours(hours).ticks); };
    PlayerManager::Instance()->EnableIncomeBonus(3600, 50);
    EXPECT_EQ(PlayerManager::Instance()->GetIncomeBonusPercentage(), 50);
    // The bonus lasts one hour, so 24 hours on only 23 have passed since it ended, and the offer
    // must wait for one more.
    moveHours(24);
    EXPECT_EQ(PlayerManager::Instance()->GetIncomeBonusPercentage(), 0);
    program.StepSeconds(160);
    EXPECT_FALSE(program.Sees("IncomeBonusScreen"));

    moveHours(1);
    program.Tap("IncomeBonusScreen/close");
    program.StepSeconds(2);
    EXPECT_FALSE(program.Sees("IncomeBonusScreen"));

    // Each run offers it once more, half a minute after the start.
    Restart();
    program.StepSeconds(25);
    EXPECT_FALSE(program.Sees("IncomeBonusScreen"));
    EXPECT_TRUE(program.StepUntil([&] { return program.Sees("IncomeBonusScreen"); }, 10));
}

} // namespace
} // namespace game
