/*
 * Opens the page of the publisher's other games from the settings, follows one of its tiles and
 * closes it again. What the player sees is read from the screen, and what was reported is read
 * from the device records.
 */
#include "app/wiring/Boot.h"
#include "game/core/flow/GameManager.h"
#include "game/core/save/DataSaver.h"
#include "sdk/core/Core.h"
#include "sdk/crosspromo/ICrossPromoService.h"
#include "standins/device/DeviceRecord.h"
#include "tests/support/Program.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains, testing::SizeIs;

// Keeps the lines of a record that begin with the prefix. The space at the end of prefixes such as
// "click " keeps out longer words with the same beginning.
std::vector<std::string> Lines(const char* record, std::string_view prefix) {
    std::vector<std::string> lines = standins::DeviceRecord(record).Lines();
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(prefix); });
    return lines;
}

TEST(MoreGamesButton, OpensThePublishersPageOfItsOtherGamesOverTheSettings) {
    test::Program program{app::Boot};
    const auto awaitStart = [&] {
        return program.StepUntil([] { return GameManager::Instance()->IsGameInitialized(); });
    };
    // A player past the tutorial, in a later run.
    ASSERT_TRUE(awaitStart());
    DataSaver::Instance()->SetTutorialStep(100);
    DataSaver::Instance()->IncreaseGameRuns();
    DataSaver::Instance()->SaveData(true);
    program.Restart();
    ASSERT_TRUE(awaitStart());
    program.StepSeconds(1);
    const auto promotion = Halvern::Core::GetService<Halvern::CrossPromo::ICrossPromoService>();
    // The button is tapped only once the promotion has something to show, otherwise the page could
    // fail to open merely for being early.
    ASSERT_TRUE(program.StepUntil([&] { return promotion->IsAdAvailable(Halvern::CrossPromo::AdUnit::MoreGames); }));

    program.Tap("ActionsScreen/settings");
    program.Tap("SettingsScreen/moreGames");
    ASSERT_TRUE(program.StepUntil([] { return test::Program::Sees("WebViewPage/close"); }, 6));
    EXPECT_EQ(program.TextOf("WebViewPage/headline"), "More games");
    EXPECT_THAT(program.FindAll("WebViewTile"), SizeIs(5));
    program.StepSeconds(1);
    // One impression for each of the five tiles: fewer would mean an unreported tile, more a
    // repeated report.
    EXPECT_THAT(Lines("crosspromo", "impression "), SizeIs(5));
    EXPECT_THAT(
        Lines("webviews", "ShowMoreGames "),
        Contains(testing::HasSubstr(R"("$whitelist_0$":"com.halvernplay.lanternkeep, com.halvernplay.gearworks")")));

    // A single tap on a tile must be reported as exactly one click.
    program.Tap("WebViewTile");
    program.StepSeconds(2);
    EXPECT_THAT(Lines("crosspromo", "click "), SizeIs(1));

    program.Tap("WebViewPage/close");
    program.Step(3);
    EXPECT_FALSE(test::Program::Sees("WebViewPage"));
    EXPECT_TRUE(test::Program::Sees("SettingsScreen/moreGames")) << "the player is back in the settings";
}

} // namespace
} // namespace game
